// When your opponent adds a card from their Deck to their hand, except by drawing it: add 1 card
// from your Deck to your hand. For the rest of this turn, you cannot activate cards with that
// card's name. You can only activate 1 card with this name per turn.
#include "card_script.h"

namespace c2971446 {

constexpr Passcode id = 2971446;

// The cards are kept as the move left them: one that has moved on since (by an earlier link's
// cost, say) still counts as it arrived.
static bool searched_by_opponent(Card c, Player tp) {
  return c.IsControler(tp.Opponent()) && c.IsPreviousLocation(LOCATION_DECK) &&
         !c.IsReason(REASON_DRAW);
}

static bool condition(const Call& call) {
  return call.rp == call.Opponent() && step::CountKeptEventCards(call) > 0;
}

static Query candidates(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return c.IsAbleToHand() && !c.IsPublic();
  });
}

static bool target(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOHAND, candidates(call));
}

static bool same_name(Effect e, Effect re) { return re.GetHandler().IsCode(e.GetLabel()); }

static void activate(const Call& call) {
  Card added = step::SelectOne(call.tp, HINTMSG_ATOHAND, candidates(call));
  if (!added) return;
  Duel::ConfirmCards(call.Opponent(), added);
  Duel::SendtoHand(added, REASON_EFFECT);
  if (!added.IsLocation(LOCATION_HAND)) return;
  PlayerEffect(call.Handler(), EFFECT_CANNOT_ACTIVATE, Side::You)
      .SetLabel(added.GetCode())
      .SetValue(same_name)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Effect counter = Activation(c, EVENT_TO_HAND)
                       .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
                       .SetProperty(EFFECT_FLAG_DELAY)
                       .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
                       .SetCondition(condition)
                       .SetTarget(target)
                       .SetOperation(activate)
                       .Register();
  step::KeepEventCardsFor(counter, searched_by_opponent);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2971446
