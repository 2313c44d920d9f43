// At the end of the Damage Step, if this card battled a LIGHT monster: banish that monster.
#include "card_script.h"

namespace c22371016 {

constexpr Passcode id = 22371016;

// The probe remembers the battle opponent, which the operation banishes if both it and this card
// are still in the battle: once this card has left the field, even to come back, it battles
// nothing, and its trigger is not activated.
static bool rmtg(const Call& call) {
  Card c = call.Handler();
  Card other = Duel::GetAttacker();
  if (other == c) other = Duel::GetAttackTarget();
  if (call.IsProbe()) {
    if (other) {
      call.e.SetLabelObject(other);
    } else {
      call.e.ClearLabelObject();
    }
    return c.IsRelateToBattle() && other && other.IsAttribute(ATTRIBUTE_LIGHT);
  }
  Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(call.e.GetLabelObject<Card>()));
  return true;
}

static void rmop(const Call& call) {
  Card other = call.e.GetLabelObject<Card>();
  if (call.Handler().IsRelateToBattle() && other && other.IsRelateToBattle()) {
    Duel::Remove(other, POS_FACEUP, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_BATTLED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE)
      .SetTarget(rmtg)
      .SetOperation(rmop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22371016
