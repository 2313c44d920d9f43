// When your opponent activates a Spell or Trap Card with the same name as a card in your Graveyard:
// negate the activation and destroy it, then you can add 1 card with that name from your Graveyard
// to your hand.
#include "card_script.h"

namespace c22747316 {

constexpr Passcode id = 22747316;

static Query namesakes(const Call& call) {
  Passcode name = call.re.GetHandler().GetCode();
  return Own(call.tp, LOCATION_GRAVE).Where([name](Card c) { return c.IsCode(name); });
}

static bool condition(const Call& call) {
  return call.rp == call.Opponent() && aux::CanNegateCard(call) &&
         Duel::IsExistingMatchingCard(namesakes(call));
}

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_GRAVE));
  return step::DeclareNegateAndDestroyAnyway(call);
}

static void activate(const Call& call) {
  Query cards = namesakes(call).Where(aux::NecroValleyFilter(&Card::IsAbleToHand));
  step::NegateAndDestroy(call);
  if (Duel::IsExistingMatchingCard(cards) && step::AskFollowUp(call.tp, aux::Stringid(id, 0))) {
    step::AddToHand(call.tp, cards);
  }
}

static void initial_effect(Card c) {
  Activation(c, EVENT_CHAINING)
      .SetCategory(CATEGORY_NEGATE | CATEGORY_DESTROY | CATEGORY_TOHAND)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22747316
