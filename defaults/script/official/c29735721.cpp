// When a Spell Card is activated: discard 2 cards; negate the activation and destroy it, then look
// at your opponent's hand and Deck and send all cards there with its name to the Graveyard.
#include "card_script.h"

namespace c29735721 {

constexpr Passcode id = 29735721;
constexpr Location kPlaces = LOCATION_HAND | LOCATION_DECK;

static bool cost(const Call& call) {
  return Duel::IsPlayerAffectedByEffect(call.tp, EFFECT_DISCARD_COST_CHANGE) ||
         Cost::DiscardOther({}, 2)(call);
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::GetFieldGroupCount(call.Opponent(), kPlaces) > 0;
  Duel::SetPossibleOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, call.Opponent(), kPlaces));
  return step::DeclareNegateAndDestroy(call);
}

static void activate(const Call& call) {
  step::NegateAndDestroy(call);
  Group cards = Duel::GetFieldGroup(call.Opponent(), kPlaces);
  if (cards.empty()) return;
  Duel::BreakEffect();
  Duel::ConfirmCards(call.tp, cards);
  Passcode name = call.re.GetHandler().GetCode();
  Duel::SendtoGrave(cards.Filter([name](Card c) { return c.IsCode(name); }), REASON_EFFECT);
  Duel::ShuffleHand(call.Opponent());
  Duel::ShuffleDeck(call.Opponent());
}

static void initial_effect(Card c) {
  Activation(c, EVENT_CHAINING)
      .SetCategory(CATEGORY_NEGATE | CATEGORY_DESTROY | CATEGORY_DECKDES | CATEGORY_HANDES)
      .SetCondition(aux::CanNegateSpellCard)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c29735721
