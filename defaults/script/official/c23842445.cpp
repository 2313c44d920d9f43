// Equip only to an opponent's monster. When it is destroyed by battle and sent to the Graveyard:
// the opponent takes damage equal to its ATK there.
#include "card_script.h"

namespace c23842445 {

constexpr Passcode id = 23842445;

// The monster this card was equipped to, kept for each loss that the trigger answers as this card
// leaves, with the field id and the ATK it had in the Graveyard then: under rules where this card's
// trigger follows it, this card may move on and fall again before the first trigger's link is
// made, and then names another monster, or none.
struct LossByEvent {
  Effect effect;
  int event_id = 0;
  Card monster;
  int field_id = 0;
  int attack = 0;
};

struct LossesOfEvents {
  std::vector<LossByEvent> events;
};

static LossByEvent* loss_of(const Call& call) {
  if (call.event_id == 0) return nullptr;
  for (LossByEvent& loss : Duel::State<LossesOfEvents>().events) {
    if (loss.effect == call.e && loss.event_id == call.event_id) return &loss;
  }
  return nullptr;
}

// Asked again about the same loss, it holds by what it kept then.
static bool condition(const Call& call) {
  if (loss_of(call)) return true;
  Card c = call.Handler();
  Card ec = c.GetPreviousEquipTarget();
  if (!c.IsReason(REASON_LOST_TARGET) || !ec || !ec.IsLocation(LOCATION_GRAVE) ||
      !ec.IsReason(REASON_BATTLE)) {
    return false;
  }
  Duel::State<LossesOfEvents>().events.push_back(
      {call.e, call.event_id, ec, ec.GetRealFieldID(), ec.GetAttack()});
  return true;
}

// The ATK that the monster has in the Graveyard: as it is now while it still lies there, else as
// it was when this card fell, since one that has moved on since no longer tells it.
static int attack_in_grave(const Call& call) {
  LossByEvent* loss = loss_of(call);
  if (!loss) {
    Card ec = call.Handler().GetPreviousEquipTarget();
    return ec && ec.IsLocation(LOCATION_GRAVE) ? ec.GetAttack() : 0;
  }
  Card ec = loss->monster;
  bool unmoved = ec.GetRealFieldID() == loss->field_id && ec.IsLocation(LOCATION_GRAVE);
  return unmoved ? ec.GetAttack() : loss->attack;
}

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  return step::AimAtPlayer(CATEGORY_DAMAGE, call.Opponent(), attack_in_grave(call));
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
