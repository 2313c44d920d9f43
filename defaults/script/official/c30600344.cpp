// If you control a Rank 6 or higher monster: destroy all face-down cards the opponent controls.
#include "card_script.h"

namespace c30600344 {

constexpr Passcode id = 30600344;

static bool cfilter(Card c) { return c.IsFaceup() && c.IsRankAbove(6); }

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where(cfilter));
}

static Query victims(const Call& call) {
  return Opposing(call.tp, LOCATION_ONFIELD).Where(&Card::IsFacedown);
}

// The declaration names the activating player.
static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(victims(call));
  Duel::SetOperationInfo(CATEGORY_DESTROY,
                         TheCards(Duel::GetMatchingGroup(victims(call)), call.tp));
  return true;
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(condition)
      .Does(action::DestroyAll(victims))
      .SetTarget(target)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30600344
