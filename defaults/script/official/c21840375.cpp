// Activate only during your turn. Target 2 Spells in your Graveyard; shuffle them into the Deck.
#include "card_script.h"

namespace c21840375 {

// Sets up one activation that works in two stages: target picks the two Spells and declares the
// move, and activate later acts on the group Duel::GetTargetCards returns.
constexpr Passcode id = 21840375;

static bool condition(const Call& call) { return Duel::IsTurnPlayer(call.tp); }

static bool target(const Call& call) {
  Query spells =
      Own(call.tp, LOCATION_GRAVE).Where([](Card c) { return c.IsSpell() && c.IsAbleToDeck(); });
  return step::TargetAndDeclare(call, CATEGORY_TODECK, HINTMSG_TODECK, spells, 2);
}

static void activate(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  // Only an empty group is turned away, not a short one: if a single target is left, it is still
  // shuffled in.
  if (!targets.empty()) Duel::SendtoDeck(targets, SEQ_DECKSHUFFLE, REASON_EFFECT);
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

}  // namespace c21840375
