// While the Field Spell 42015635 applies: you can Tribute this card; Special Summon 1 89621922 from
// your hand or Deck.
#include "families/neo_spacian.h"

namespace c16241441 {

constexpr Passcode id = 16241441;
constexpr Passcode kGrown = 89621922;

static void initial_effect(Card c) { neo_spacian::AddGrowth(c, id, kGrown); }

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_names = {kGrown, neo_spacian::kNeoSpace}};
}

}  // namespace c16241441
