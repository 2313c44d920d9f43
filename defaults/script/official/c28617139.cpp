// Discard 1 Winged Beast monster; add 2 Simorgh monsters with different Attributes from your Deck
// to your hand. You can only activate 1 card of this name per turn. You can banish this card from
// your Graveyard, then reveal 1 Level 2 or higher Winged Beast monster in your hand; for the rest
// of this turn, monsters with that name in your hand, and any added to your hand later this turn,
// have their Levels reduced by 1.
#include "families/simorgh.h"

namespace c28617139 {

constexpr Passcode id = 28617139;

static Group searched(const Call& call) {
  return Duel::GetMatchingGroup(Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return c.IsSetCard(SET_SIMORGH) && c.IsMonster() && c.IsAbleToHand();
  }));
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return searched(call).GetClassCount(&Card::GetAttribute) >= 2;
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(2, call.tp, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  Group pool = searched(call);
  if (pool.GetClassCount(&Card::GetAttribute) < 2) return;
  Pick two = {.min = 2, .check = aux::dpcheck(&Card::GetAttribute), .hint = HINTMSG_ATOHAND};
  step::AddToHand(call.tp, aux::SelectUnselectGroup(call.tp, pool, two));
}

static Query revealable(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([](Card c) {
    return simorgh::IsWingedBeast(c) && c.IsLevelAbove(2) && !c.IsPublic();
  });
}

static bool lvtg(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(revealable(call));
}

constexpr ResetFlags kLowered = RESET_EVENT | (RESETS_STANDARD_PHASE_END & ~RESET_TOFIELD);

static void lower(Card source, Card c) { step::Give(source, c, EFFECT_UPDATE_LEVEL, -1, kLowered); }

static void watchop(const Call& call) {
  Passcode code = call.e.GetLabel();
  for (Card c : call.eg) {
    if (c.IsLevelAbove(1) && c.IsControler(call.tp) && c.IsCode(code)) lower(call.Handler(), c);
  }
}

static void lvop(const Call& call) {
  Card revealed = step::SelectOne(call.tp, HINTMSG_CONFIRM, revealable(call));
  if (!revealed) return;
  Duel::ConfirmCards(call.Opponent(), revealed);
  Duel::ShuffleHand(call.tp);
  Passcode code = revealed.GetCode();
  Group namesakes = Duel::GetMatchingGroup(Own(call.tp, LOCATION_HAND).Where([code](Card c) {
    return c.IsCode(code) && c.IsLevelAbove(2);
  }));
  for (Card c : namesakes) lower(call.Handler(), c);
  DuelWatcher(call.Handler(), EVENT_TO_HAND)
      .SetLabel(code)
      .SetReset(RESET_PHASE | PHASE_END)
      .SetOperation(watchop)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SEARCH | CATEGORY_TOHAND)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCost(Cost::DiscardOther(simorgh::IsWingedBeast))
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCost(Cost::SelfBanish)
      .SetTarget(lvtg)
      .SetOperation(lvop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SIMORGH}};
}

}  // namespace c28617139
