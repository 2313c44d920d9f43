// Activate only while you control a face-up Normal Monster: target 1 to 3 of your banished Normal
// Monsters; shuffle them into your Deck.
#include "card_script.h"

namespace c27001740 {

constexpr Passcode id = 27001740;

static bool face_up_normal(Card c) { return c.IsFaceup() && c.IsType(TYPE_NORMAL); }

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where(face_up_normal));
}

static bool target(const Call& call) {
  Query banished = Own(call.tp, LOCATION_REMOVED).Where(face_up_normal).Where(&Card::IsAbleToDeck);
  return step::TargetAndDeclare(call, CATEGORY_TODECK, HINTMSG_TODECK, banished, 1, 3);
}

static void activate(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  if (targets.empty()) return;
  Duel::SendtoDeck(targets, SEQ_DECKSHUFFLE, REASON_EFFECT, call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27001740
