// While the Field Spell 42015635 applies: you can Tribute this card; Special Summon 1 17732278 from
// your hand or Deck.
#include "families/neo_spacian.h"

namespace c29246354 {

constexpr Passcode id = 29246354;
constexpr Passcode kGrown = 17732278;

static void initial_effect(Card c) { neo_spacian::AddGrowth(c, id, kGrown); }

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_names = {kGrown, neo_spacian::kNeoSpace}};
}

}  // namespace c29246354
