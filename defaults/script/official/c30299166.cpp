// Once per turn: you can banish 1 other Worm Reptile from your Monster Zone or Graveyard; this card
// can make a second attack during each Battle Phase this turn.
#include "families/worm.h"

namespace c30299166 {

constexpr Passcode id = 30299166;

static bool atkcon(const Call&) { return Duel::IsAbleToEnterBP(); }

static bool atkcost(const Call& call) {
  Query fuel =
      Own(call.tp, LOCATION_MZONE | LOCATION_GRAVE).Except(call.Handler()).Where([](Card c) {
        return worm::IsReptile(c) && c.IsAbleToRemoveAsCost() &&
               aux::SpElimFilter(c, {.faceup = true});
      });
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(fuel);
  Group chosen = step::Select(call.tp, HINTMSG_REMOVE, fuel);
  Duel::Remove(chosen, POS_FACEUP, REASON_COST);
  return true;
}

static bool atktg(const Call& call) {
  if (call.IsProbe()) return call.Handler().GetEffectCount(EFFECT_EXTRA_ATTACK) == 0;
  return true;
}

static void atkop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  SingleEffect(c, EFFECT_EXTRA_ATTACK).SetValue(1).SetReset(RESETS_STANDARD_PHASE_END).Register();
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCondition(atkcon)
      .SetCost(atkcost)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_WORM}}; }

}  // namespace c30299166
