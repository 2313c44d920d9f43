// Tribute 1 face-up CARD_DARK_MAGICIAN: Special Summon 1 of the named monster from your hand, Deck
// or Graveyard, ignoring its summoning conditions. If there is none, show your hand and Deck.
#include "families/goat_tribute_summons.h"

namespace c504700149 {

constexpr Passcode id = 504700149;
constexpr Passcode kSummoned = 50725996;

static void initial_effect(Card c) {
  goat_tribute_summons::AddNamedSummon(
      c, {.tributed = CARD_DARK_MAGICIAN,
          .own_facedown_tributable = false,
          .room_asked = true,
          .summoned = kSummoned,
          .searched = LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE,
          .options = {.ignore_conditions = true, .ignore_revive_limit = true},
          .completes_procedure = true});
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_names = {CARD_DARK_MAGICIAN, kSummoned}};
}

}  // namespace c504700149
