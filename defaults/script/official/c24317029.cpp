// FLIP: Special Summon 1 Gravekeepers monster with 1500 or less ATK from your Deck.
#include "families/gravekeepers.h"

namespace c24317029 {

// Registers a flip effect in two steps: sptg announces one Special Summon from the Deck without
// naming a filter, and spop applies the ATK and series test when it resolves, so the choice is
// made from the Deck as it stands then.
constexpr Passcode id = 24317029;

static bool sptg(const Call& call) {
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_DECK));
}

static void spop(const Call& call) {
  step::SummonOne(call, Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return c.IsAttackBelow(1500) && gravekeepers::Is(c);
  }));
}

static void initial_effect(Card c) {
  FlipEffect(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GRAVEKEEPERS}};
}

}  // namespace c24317029
