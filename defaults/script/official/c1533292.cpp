// If this card is Normal Summoned: you can add 1 Level 2 R-Genex card from your Deck to your hand.
#include "families/genex.h"

namespace c1533292 {

constexpr Passcode id = 1533292;

static bool thfilter(Card c) { return c.IsLevel(2) && c.IsSetCard(SET_R_GENEX); }

static void initial_effect(Card c) {
  genex::AddSummonSearch(c, id, EVENT_SUMMON_SUCCESS, thfilter);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_R_GENEX}};
}

}  // namespace c1533292
