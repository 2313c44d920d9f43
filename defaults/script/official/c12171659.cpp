// You can discard this card to the Graveyard: add 1 CARD_SANCTUARY_SKY from your Deck to your hand.
// Destroy this card while neither a face-up CARD_SANCTUARY_SKY is on the field nor that Field Spell
// applies.
#include "families/hand_ignitions.h"

namespace c12171659 {

constexpr Passcode id = 12171659;

static bool sky(Card c) { return c.IsCode(CARD_SANCTUARY_SKY); }

static bool faceup_sky(Card c) { return c.IsFaceup() && sky(c); }

static bool sdcon(Effect) {
  return !Duel::IsExistingMatchingCard(Both(LOCATION_ONFIELD).Where(faceup_sky)) &&
         !Duel::IsEnvironment(CARD_SANCTUARY_SKY);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCost(Cost::SelfDiscardToGrave)
      .Does(hand_ignitions::SearchFirst(sky))
      .Register();

  SingleEffect(c, EFFECT_SELF_DESTROY).WhileIn(LOCATION_MZONE).SetCondition(sdcon).Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_SANCTUARY_SKY}};
}

}  // namespace c12171659
