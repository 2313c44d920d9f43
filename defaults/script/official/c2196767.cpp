// Once per turn: toss 3 coins. 3 heads: destroy the opponent's monsters. 2 heads: the opponent
// discards 1 card at random. 1 head: destroy 1 card you control. 3 tails: discard your hand.
#include "card_script.h"

namespace c2196767 {

constexpr Passcode id = 2196767;

static bool target(const Call& call) {
  if (!call.IsProbe()) Duel::SetOperationInfo(CATEGORY_COIN, Amount(call.tp, 3));
  return true;
}

static void operation(const Call& call) {
  std::vector<int> tosses = Duel::TossCoin(call.tp, 3);
  int heads = Duel::CountHeads(tosses);
  if (heads == 3) {
    Duel::Destroy(Duel::GetFieldGroup(call.Opponent(), LOCATION_MZONE), REASON_EFFECT);
  } else if (heads == 2) {
    Group picked = Duel::GetFieldGroup(call.Opponent(), LOCATION_HAND).RandomSelect(call.tp);
    Duel::SendtoGrave(picked, REASON_EFFECT | REASON_DISCARD);
  } else if (heads == 1) {
    Group chosen = step::Select(call.tp, HINTMSG_DESTROY, Own(call.tp, LOCATION_ONFIELD));
    Duel::Destroy(chosen, REASON_EFFECT);
  } else if (Duel::CountTails(tosses) == 3) {
    Duel::SendtoGrave(Duel::GetFieldGroup(call.tp, LOCATION_HAND), REASON_EFFECT | REASON_DISCARD);
  }
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_HANDES | CATEGORY_COIN)
      .SetCountLimit(1)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .toss_coin = true}; }

}  // namespace c2196767
