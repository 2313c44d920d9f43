// Target 2 Resonator monsters in your Graveyard; add 1 Level 4 monster from your Deck to your hand,
// then place those targets on top of the Deck.
#include "families/resonator.h"

namespace c15576074 {

// Activation fixes the two Graveyard targets, while the card to search is chosen only at
// resolution. Both queries are rebuilt on each call, so they reflect the Graveyard and Deck as
// they stand at that moment.
constexpr Passcode id = 15576074;

static Query returned(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card m) {
    return resonator::IsMonster(m) && m.IsAbleToDeck();
  });
}

static Query searched(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return c.GetLevel() == 4 && c.IsAbleToHand();
  });
}

static bool target(const Call& call) {
  // With chkc set, the call only asks whether that one card is a legal target, so it selects and
  // declares nothing.
  if (call.chkc) return returned(call).Matches(call.chkc);
  if (call.IsProbe()) {
    // Both halves must be possible: a single Resonator in the Graveyard fails the probe even if
    // the Deck holds a Level 4 monster.
    return Duel::IsExistingMatchingCard(searched(call)) &&
           Duel::IsExistingTarget(returned(call), 2);
  }
  Group g = step::Target(call.tp, HINTMSG_TODECK, returned(call), 2);
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(g));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void activate(const Call& call) {
  // The search comes first: were the targets already back in the Deck, a Level 4 one among them
  // could be picked here.
  step::AddToHand(call.tp, searched(call));
  Group g = Duel::GetTargetCards(call.e);
  // Does not depend on the search having found a card.
  if (!g.empty()) Duel::SendtoDeck(g, SEQ_DECKTOP, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TODECK | CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_RESONATOR}};
}

}  // namespace c15576074
