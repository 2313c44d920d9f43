// Gain 1000 Life Points for each face-up Psychic monster you control.
#include "card_script.h"
#include "families/damage_and_recovery.h"

namespace c21488686 {

constexpr Passcode id = 21488686;

static bool is_psychic(Card c) { return c.IsFaceup() && c.IsRace(RACE_PSYCHIC); }

static void initial_effect(Card c) {
  QueryOf psychics = Yours(LOCATION_MZONE, is_psychic);
  Activation(c).Does(damage_and_recovery::PerCard(CATEGORY_RECOVER, 1000, psychics)).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21488686
