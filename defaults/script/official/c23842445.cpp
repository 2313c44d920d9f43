// Equip only to an opponent's monster. When it is destroyed by battle and sent to the Graveyard:
// the opponent takes damage equal to its ATK there.
#include "card_script.h"

namespace c23842445 {

constexpr Passcode id = 23842445;

// The monster this card was equipped to is kept as this card leaves: under rules where this card's
// trigger follows it, it may move on before the trigger's link is made, and then names no monster.
static bool condition(const Call& call) {
  Card c = call.Handler();
  Card ec = c.GetPreviousEquipTarget();
  if (!c.IsReason(REASON_LOST_TARGET) || !ec || !ec.IsLocation(LOCATION_GRAVE) ||
      !ec.IsReason(REASON_BATTLE)) {
    return false;
  }
  call.e.SetLabelObject(ec);
  return true;
}

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Card ec = call.e.GetLabelObject<Card>();
  return step::AimAtPlayer(CATEGORY_DAMAGE, call.Opponent(), ec.GetAttack());
}

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c, {.side = Side::Opponent});

  ForcedTrigger(c, EVENT_LEAVE_FIELD)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(step::DamageTargetPlayer)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23842445
