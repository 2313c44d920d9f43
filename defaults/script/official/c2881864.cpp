// You can control only 1 face-up card of this name. Once per turn by name, if cards you control
// would be destroyed by battle or card effect: you can destroy 1 face-up Generaider or
// Beast-Warrior monster you control instead.
#include "card_script.h"

namespace c2881864 {

constexpr Passcode id = 2881864;
static bool repval(Effect e, Card c) {
  return c.IsControler(e.GetHandlerPlayer()) && c.IsOnField() &&
         c.IsReason(REASON_BATTLE | REASON_EFFECT) && !c.IsReason(REASON_REPLACE);
}

static Query substitutes(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([e = call.e](Card c) {
    return c.IsFaceup() && (c.IsSetCard(SET_GENERAIDER) || c.IsRace(RACE_BEASTWARRIOR)) &&
           c.IsDestructable(e) && !c.IsStatus(STATUS_DESTROY_CONFIRMED | STATUS_BATTLE_DESTROYED);
  });
}

static bool reptg(const Call& call) {
  if (call.IsProbe()) {
    return call.eg.IsExists([e = call.e](Card c) { return repval(e, c); }) &&
           Duel::IsExistingMatchingCard(substitutes(call));
  }
  if (!step::PickSubstitute(call, substitutes(call))) return false;
  Duel::HintSelection(call.e.GetLabelObject<Card>());
  return true;
}

static void initial_effect(Card c) {
  c.SetUniqueOnField(Side::You, id);

  Watcher(c, LOCATION_MZONE, EFFECT_DESTROY_REPLACE)
      .SetCountLimit(1, id)
      .SetTarget(reptg)
      .SetValue(repval)
      .SetOperation(step::DestroySubstitute)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GENERAIDER}};
}

}  // namespace c2881864
