// Target 1 Stardust card in your Graveyard; Special Summon it.
#include "card_script.h"

namespace c27196937 {

constexpr Passcode id = 27196937;

static bool stardust(Card c) { return c.IsSetCard(SET_STARDUST); }

static void initial_effect(Card c) {
  Activation(c).Does(action::SummonTarget(Yours(LOCATION_GRAVE, stardust))).Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_STARDUST}};
}

}  // namespace c27196937
