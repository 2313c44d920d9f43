// Once per turn: target 1 card the opponent controls: toss 3 coins, and destroy it with at least 2
// heads.
#include "card_script.h"

namespace c25551951 {

// The target is chosen at activation but the coins are tossed at resolution, so the player commits
// to an opposing card before knowing whether it will be destroyed.
constexpr Passcode id = 25551951;

static bool target(const Call& call) {
  Query cards = Opposing(call.tp, LOCATION_ONFIELD);
  if (call.IsProbe()) return step::CanTarget(call, cards);
  Group chosen = step::Target(call.tp, HINTMSG_DESTROY, cards);
  Duel::SetOperationInfo(CATEGORY_COIN, Amount(call.tp, 3));
  // Destruction is declared as merely possible, because a result such as 1 head ends the operation
  // with the target untouched.
  Duel::SetPossibleOperationInfo(CATEGORY_DESTROY, TheCards(chosen, call.tp));
  return true;
}

static void operation(const Call& call) {
  if (Duel::CountHeads(Duel::TossCoin(call.tp, 3)) < 2) return;
  Card tc = step::RelatedTarget(call);
  // A target that has come under the activating player's control since it was chosen is spared.
  if (tc && tc.IsControler(call.Opponent())) Duel::Destroy(tc, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_COIN | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .toss_coin = true}; }

}  // namespace c25551951
