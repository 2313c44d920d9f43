// Tribute 1 CARD_DARK_MAGICIAN: Special Summon 1 of the named monster from your hand, Deck or
// Graveyard. If there is none, show your hand and Deck.
#include "families/goat_tribute_summons.h"

namespace c504700113 {

constexpr Passcode id = 504700113;
constexpr Passcode kSummoned = 40737112;

static void initial_effect(Card c) {
  goat_tribute_summons::AddNamedSummon(c,
                                       {.tributed = CARD_DARK_MAGICIAN,
                                        .own_facedown_tributable = true,
                                        .room_asked = false,
                                        .summoned = kSummoned,
                                        .searched = LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE,
                                        .options = {},
                                        .completes_procedure = false});
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_names = {CARD_DARK_MAGICIAN, kSummoned}};
}

}  // namespace c504700113
