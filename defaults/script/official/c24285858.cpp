// Target 3 "Gladiator Beast" cards in your Graveyard; return them to the Deck, then draw 1 card.
#include "families/gladiator.h"

namespace c24285858 {

// Returns three targeted cards to the Deck and draws one, with each step of the resolution
// depending on the full three.
constexpr Passcode id = 24285858;

static Query returnable(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return c.IsSetCard(SET_GLADIATOR_BEAST) && c.IsAbleToDeck();
  });
}

static bool target(const Call& call) {
  if (call.chkc) return returnable(call).Matches(call.chkc);
  // Activation needs both halves to be possible: a player who cannot draw may not activate, even
  // with three legal targets.
  if (call.IsProbe())
    return Duel::IsPlayerCanDraw(call.tp, 1) && Duel::IsExistingTarget(returnable(call), 3);
  Group g = step::Target(call.tp, HINTMSG_TODECK, returnable(call), 3);
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(g));
  Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, 1));
  return true;
}

static void activate(const Call& call) {
  Group targets = Duel::GetChainInfo(0).target_cards;
  if (targets.empty()) return;
  Group related = Duel::GetTargetCards(call.e);
  // All or nothing: if one target has left the Graveyard, the other 2 stay there and nothing is
  // drawn.
  if (related.size() != 3) return;
  if (step::ReturnToDeck(call.tp, related) != 3) return;
  // The break makes the draw happen after the return, not at the same time.
  Duel::BreakEffect();
  Duel::Draw(call.tp, 1, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TODECK | CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GLADIATOR_BEAST}};
}

}  // namespace c24285858
