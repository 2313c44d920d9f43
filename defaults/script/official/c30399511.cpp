// If this card is Normal Summoned: you can add 1 Level 3 Genex Effect monster from your Deck to
// your hand.
#include "families/genex.h"

namespace c30399511 {

constexpr Passcode id = 30399511;

static bool thfilter(Card c) { return c.IsLevel(3) && genex::Is(c) && c.IsType(TYPE_EFFECT); }

static void initial_effect(Card c) {
  genex::AddSummonSearch(c, id, EVENT_SUMMON_SUCCESS, thfilter);
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GENEX}}; }

}  // namespace c30399511
