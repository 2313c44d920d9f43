// Once per turn, while you control another face-up Genex monster: you can have this card's name
// become that of the Genex Tuner until the end of this turn.
#include "families/genex.h"

namespace c16828633 {

constexpr Passcode id = 16828633;

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(
      Own(call.tp, LOCATION_MZONE)
          .Where([](Card c) { return c.IsFaceup() && genex::Is(c); })
          .Except(call.Handler()));
}

static void operation(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  step::Give(c, c, EFFECT_CHANGE_CODE, genex::kTuner, RESETS_STANDARD_PHASE_END,
             EFFECT_FLAG_CANNOT_DISABLE);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCondition(condition)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GENEX}}; }

}  // namespace c16828633
