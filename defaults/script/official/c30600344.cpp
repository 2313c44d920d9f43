// If you control a Rank 6 or higher monster: destroy all face-down cards the opponent controls.
#include "card_script.h"

namespace c30600344 {

constexpr Passcode id = 30600344;

static bool cfilter(Card c) { return c.IsFaceup() && c.IsRankAbove(6); }

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where(cfilter));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(condition)
      .Does(action::DestroyAll(Theirs(LOCATION_ONFIELD, &Card::IsFacedown)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30600344
