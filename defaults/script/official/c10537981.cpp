// Activate only during the End Phase: target 1 to 3 monsters in either Graveyard that were
// destroyed this turn; shuffle them into the Deck.
#include "card_script.h"

namespace c10537981 {

constexpr Passcode id = 10537981;

static Query destroyed_this_turn() {
  int turn = Duel::GetTurnCount();
  return Both(LOCATION_GRAVE).Where([turn](Card c) {
    return c.IsMonster() && c.IsReason(REASON_DESTROY) && c.GetTurnID() == turn && c.IsAbleToDeck();
  });
}

static bool condition(const Call&) { return Duel::IsPhase(PHASE_END); }

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_TODECK, HINTMSG_TODECK, destroyed_this_turn(), 1, 3);
}

static void activate(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  if (targets.empty()) return;
  Duel::SendtoDeck(targets, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_END_PHASE)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10537981
