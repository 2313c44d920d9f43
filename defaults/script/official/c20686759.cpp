// Equip only to a Morphtronic monster. If the equipped monster is destroyed and this card is sent
// to the Graveyard: both players take damage equal to that monster's original ATK.
#include "families/morphtronic.h"

namespace c20686759 {

constexpr Passcode id = 20686759;

// The monster this card was equipped to is kept as this card leaves: under rules where this card's
// trigger follows it, it may move on before the trigger's link is made, and then names no monster.
static bool damcon(const Call& call) {
  Card c = call.Handler();
  Card monster = c.GetPreviousEquipTarget();
  if (!c.IsReason(REASON_LOST_TARGET) || !monster || !monster.IsReason(REASON_DESTROY)) {
    return false;
  }
  call.e.SetLabelObject(monster);
  return true;
}

static bool damtg(const Call& call) {
  if (call.IsProbe()) return true;
  int amount = std::max(call.e.GetLabelObject<Card>().GetBaseAttack(), 0);
  call.e.SetLabel(amount);
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(PLAYER_ALL, amount));
  return true;
}

static void damop(const Call& call) {
  int amount = call.e.GetLabel();
  Duel::Damage(call.Opponent(), amount, REASON_EFFECT, true);
  Duel::Damage(call.tp, amount, REASON_EFFECT, true);
  Duel::RDComplete();
}

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c, morphtronic::Is);

  ForcedTrigger(c, EVENT_LEAVE_FIELD)
      .SetCategory(CATEGORY_DAMAGE)
      .SetCondition(damcon)
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MORPHTRONIC}};
}

}  // namespace c20686759
