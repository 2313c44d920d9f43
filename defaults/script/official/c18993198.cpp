// Gemini. While in its Gemini status, once per turn by name: you can Special Summon 1 Gemini
// monster from your hand, then the face-up Gemini monsters you control become that monster's
// original Level until the end of this turn.
#include "families/chemicritter.h"

namespace c18993198 {

constexpr Passcode id = 18993198;

static bool is_gemini(Card c) { return c.IsType(TYPE_GEMINI); }

static Query geminis_in_hand(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where(is_gemini);
}

static void spop(const Call& call) {
  Card summoned = step::SummonOne(call, geminis_in_hand(call));
  if (!summoned) return;
  int level = summoned.GetOriginalLevel();
  Group geminis = Duel::GetMatchingGroup(Own(call.tp, LOCATION_MZONE).Where([level](Card c) {
    return c.IsFaceup() && is_gemini(c) && c.HasLevel() && !c.IsLevel(level);
  }));
  for (Card c : geminis) {
    step::Give(call.Handler(), c, EFFECT_CHANGE_LEVEL_FINAL, level, RESETS_STANDARD_PHASE_END,
               EFFECT_FLAG_CANNOT_DISABLE);
  }
}

static void initial_effect(Card c) {
  Gemini::AddProcedure(c);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCondition(Gemini::EffectStatusCondition)
      .Does(action::Summon(geminis_in_hand, {}, action::Chosen::kForNoPlayer))
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18993198
