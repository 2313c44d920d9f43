// If you control a face-up LIGHT Normal Monster, you can Special Summon this card from your hand in
// Defense Position.
#include "card_script.h"

namespace c19680539 {

constexpr Passcode id = 19680539;

static bool light_normal(Card c) {
  return c.IsFaceup() && c.IsType(TYPE_NORMAL) && c.IsAttribute(ATTRIBUTE_LIGHT);
}

static bool spcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where(light_normal));
}

static void initial_effect(Card c) {
  FreeProcedure(c, LOCATION_HAND, spcon)
      .SetProperty(EFFECT_FLAG_SPSUM_PARAM)
      .SetTargetRange(POS_FACEUP_DEFENSE, Side::You)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19680539
