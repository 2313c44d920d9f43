// Tribute 1 of the first named monster: Special Summon 1 of the second named monster from your
// hand or Deck, ignoring its summoning conditions. If there is none, show your hand and Deck.
#include "families/goat_tribute_summons.h"

namespace c504700130 {

constexpr Passcode id = 504700130;
constexpr Passcode kTributed = 423705, kSummoned = 57046845;

static void initial_effect(Card c) {
  goat_tribute_summons::AddNamedSummon(c, {.tributed = kTributed,
                                           .own_facedown_tributable = true,
                                           .room_asked = true,
                                           .summoned = kSummoned,
                                           .searched = LOCATION_HAND | LOCATION_DECK,
                                           .options = {.ignore_conditions = true},
                                           .completes_procedure = true});
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kTributed, kSummoned}};
}

}  // namespace c504700130
