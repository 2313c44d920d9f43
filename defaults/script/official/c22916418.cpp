// While your opponent controls a face-up card that you own: you can Special Summon this card from
// your hand. It cannot be Tributed, nor destroyed by battle. At the End Phase of the turn it was
// summoned: you can place it on the bottom of the Deck, then you can return 1 face-up card you own
// on the field to the hand. You can use each effect of this card's name only once per turn.
#include "families/conditional_self_summons.h"

namespace c22916418 {

constexpr Passcode id = 22916418;

static bool spcon(const Call& call) {
  return Duel::IsExistingMatchingCard(
      Opposing(call.tp, LOCATION_ONFIELD).Where([tp = call.tp](Card c) {
        return c.IsFaceup() && c.IsOwner(tp);
      }));
}

static bool tdcon(const Call& call) {
  return call.Handler().IsStatus(STATUS_SUMMON_TURN | STATUS_SPSUMMON_TURN);
}

static bool tdtg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsAbleToDeck();
  step::DeclareSelf(call, CATEGORY_TODECK, PLAYER_0);
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_EITHER, LOCATION_ONFIELD));
  return true;
}

static void tdop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || Duel::SendtoDeck(c, SEQ_DECKBOTTOM, REASON_EFFECT) == 0) return;
  if (!c.IsLocation(LOCATION_DECK | LOCATION_EXTRA)) return;
  Query owned = Both(LOCATION_ONFIELD).Where([tp = call.tp](Card card) {
    return card.IsFaceup() && card.IsOwner(tp) && card.IsAbleToHand();
  });
  if (!Duel::IsExistingMatchingCard(owned) || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
    return;
  }
  Group card = step::Select(call.tp, HINTMSG_RTOHAND, owned);
  Duel::HintSelection(card);
  Duel::BreakEffect();
  Duel::SendtoHand(card, REASON_EFFECT);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_UNRELEASABLE_SUM)
      .WhileIn(LOCATION_MZONE)
      .SetValue(1)
      .RegisterWithClones({EFFECT_UNRELEASABLE_NONSUM, EFFECT_INDESTRUCTABLE_BATTLE});

  conditional_self_summons::SelfSummon(c, spcon)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK | CATEGORY_TOHAND)
      .SetCountLimit(1, {id, 1})
      .SetCondition(tdcon)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22916418
