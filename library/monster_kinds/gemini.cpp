/*
 * Swaps the card's Effect type for Normal while it is in the Monster Zone, through two effects
 * that share one condition and cease to apply together at Gemini status.
 */
#include "gemini.h"

#include "makers.h"

void Gemini::AddProcedure(Card c) {
  Effect normal = SingleEffect(c, EFFECT_ADD_TYPE)
                      .WhileIn(LOCATION_MZONE)
                      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
                      .SetCondition([](Effect e) { return !e.GetHandler().IsGeminiStatus(); })
                      .SetValue(TYPE_NORMAL)
                      .Register();
  // The clone keeps the range, flags and condition set above, so the two halves of the swap cannot
  // drift apart.
  normal.Clone().SetCode(EFFECT_REMOVE_TYPE).SetValue(TYPE_EFFECT).Register();
}

bool Gemini::EffectStatusCondition(Effect e) { return e.GetHandler().IsGeminiStatus(); }
