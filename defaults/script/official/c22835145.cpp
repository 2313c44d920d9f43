// Cannot be Special Summoned. When Normal Summoned: you can target 1 Level 4 or lower Blackwing
// monster in your Graveyard; Special Summon it in Defense Position.
#include "families/blackwing.h"

namespace c22835145 {

constexpr Passcode id = 22835145;

static void initial_effect(Card c) {
  c.AddCannotBeSpecialSummoned();

  blackwing::ReviveOnNormalSummon(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_BLACKWING}};
}

}  // namespace c22835145
