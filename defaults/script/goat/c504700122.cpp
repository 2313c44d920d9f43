// Each time a Spell Card is activated, place 1 Spell Counter on this card when it resolves (max.
// 3). You can Tribute this card with 3 Spell Counters: Special Summon 1 copy of the named monster
// from your hand, Deck or Graveyard. If there is none, show your hand and Deck.
#include "families/goat_gatherers.h"

namespace c504700122 {

constexpr Passcode id = 504700122;

static void initial_effect(Card c) {
  goat_gatherers::AddSpellCounterSummon(c, id, CARD_DARK_MAGICIAN);
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_DARK_MAGICIAN},
          .counter_place_list = {COUNTER_SPELL}};
}

}  // namespace c504700122
