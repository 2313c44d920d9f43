// When a card or effect is activated that would draw, or would add to the hand, Special Summon or
// send to the Graveyard a card from the Deck: you can discard this card; negate that effect. Once
// per turn.
#include "card_script.h"

namespace c14558127 {

constexpr Passcode id = 14558127;

// Whether the link declared, for certain or as possible, an action of that category that passes.
static bool declares(int link, Category category, bool (*test)(const OperationInfo&) = nullptr) {
  for (const auto& info :
       {Duel::GetOperationInfo(link, category), Duel::GetPossibleOperationInfo(link, category)}) {
    if (info && (!test || test(*info))) return true;
  }
  return false;
}

static bool from_deck(const OperationInfo& info) {
  return (info.places() & LOCATION_DECK) ||
         info.cards.IsExists([](Card c) { return c.IsLocation(LOCATION_DECK); });
}

static bool condition(const Call& call) {
  if (call.re.GetHandler().IsDisabled() || !Duel::IsChainDisablable(call.ev)) return false;
  for (Category move :
       {CATEGORY_TOHAND, CATEGORY_SPECIAL_SUMMON, CATEGORY_TOGRAVE, CATEGORY_SEARCH}) {
    if (declares(call.ev, move, from_deck)) return true;
  }
  return call.re.IsHasCategory(CATEGORY_DRAW | CATEGORY_SEARCH | CATEGORY_DECKDES) ||
         declares(call.ev, CATEGORY_DRAW) || declares(call.ev, CATEGORY_DECKDES);
}

static bool target(const Call& call) {
  if (call.IsProbe()) return !call.re.GetHandler().IsStatus(STATUS_DISABLED);
  return step::Declare(call, CATEGORY_DISABLE, TheCards(call.eg));
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_HAND, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCondition(condition)
      .SetCost(Cost::SelfDiscard)
      .Does(action::NegateEffect())
      .SetTarget(target)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14558127
