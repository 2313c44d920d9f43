// Each time a Spell Card is activated, place 1 Spell Counter on this card when it resolves (max.
// 3). You can Tribute this card with 3 Spell Counters: Special Summon 1 copy of the named monster
// from your hand, Deck or Graveyard. If there is none, show your hand and Deck.
#include "families/goat_gatherers.h"

namespace c504700074 {

constexpr Passcode id = 504700074;
constexpr Passcode kSummoned = 78193831;

static void initial_effect(Card c) { goat_gatherers::AddSpellCounterSummon(c, id, kSummoned); }

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kSummoned},
          .counter_place_list = {COUNTER_SPELL}};
}

}  // namespace c504700074
