// If this card is Special Summoned: you can add 1 DARK Genex card from your Deck to your hand.
#include "families/genex.h"

namespace c24432029 {

constexpr Passcode id = 24432029;

static bool thfilter(Card c) { return genex::Is(c) && c.IsAttribute(ATTRIBUTE_DARK); }

static void initial_effect(Card c) {
  genex::AddSummonSearch(c, id, EVENT_SPSUMMON_SUCCESS, thfilter, EFFECT_FLAG_DAMAGE_STEP);
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GENEX}}; }

}  // namespace c24432029
