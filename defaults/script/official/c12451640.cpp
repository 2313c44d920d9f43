// If this card is Normal Summoned: during the End Phase of this turn, you can add 1 EARTH Pendulum
// monster from your Deck to your hand; during the End Phase of your next turn, you can Tribute this
// card; add 1 EARTH card from your Deck to your hand.
#include "card_script.h"

namespace c12451640 {

constexpr Passcode id = 12451640;
constexpr ResetFlags kUntilTurnEnds = RESET_EVENT | (RESETS_STANDARD_PHASE_END & ~RESET_TURN_SET);

static bool pendulum(Card c) {
  return c.IsType(TYPE_PENDULUM) && c.IsAttribute(ATTRIBUTE_EARTH) && c.IsAbleToHand();
}

static bool earth(Card c) { return c.IsAttribute(ATTRIBUTE_EARTH) && c.IsAbleToHand(); }

static Callback search_target(Filter filter) {
  return [filter](const Call& call) {
    if (call.IsProbe())
      return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_DECK).Where(filter));
    return step::Declare(call, CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  };
}

// The search that Tributes this card has paid with it; the other needs it still there.
static Callback search(Filter filter, bool paid_with_self) {
  return [filter, paid_with_self](const Call& call) {
    if (!paid_with_self && !step::RelatedSelf(call)) return;
    step::AddToHand(call.tp, Own(call.tp, LOCATION_DECK).Where(filter), 1, 1);
  };
}

static bool thcon(const Call& call) {
  return Duel::GetTurnPlayer() == call.tp && Duel::GetTurnCount() != call.e.GetLabel<int>();
}

static void summoned(const Call& call) {
  Card c = call.Handler();
  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1)
      .SetTarget(search_target(pendulum))
      .SetOperation(search(pendulum, false))
      .SetReset(kUntilTurnEnds)
      .Register();
  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetLabel(Duel::GetTurnCount())
      .SetCondition(thcon)
      .SetCost(Cost::SelfTribute)
      .SetTarget(search_target(earth))
      .SetOperation(search(earth, true))
      .SetReset(kUntilTurnEnds | RESET_SELF_TURN, Duel::IsTurnPlayer(call.tp) ? 2 : 1)
      .Register();
}

static void initial_effect(Card c) {
  Watcher(c, EVENT_SUMMON_SUCCESS)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetOperation(summoned)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12451640
