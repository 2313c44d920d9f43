// You can Special Summon this card from your hand by returning 1 face-up U.A. monster you control,
// except this card's name, to the hand. You can only Special Summon this card's name this way once
// per turn. During your opponent's Main Phase (Quick Effect): you can shuffle 1 Level 5 or higher
// U.A. card from your hand into the Deck; Special Summon 1 U.A. card with another name from your
// Deck, then return this card to the hand. You can only use this effect of this card's name once
// per turn.
#include "families/ua.h"

namespace c11637481 {

constexpr Passcode id = 11637481;

static bool swapcon(const Call& call) {
  return Duel::IsMainPhase() && !Duel::IsTurnPlayer(call.tp);
}

static Query called(const Call& call, Card shuffled) {
  return Own(call.tp, LOCATION_DECK)
      .Where([code = shuffled.GetCode()](Card c) { return ua::Is(c) && !c.IsCode(code); })
      .Where(step::Summonable(call));
}

static Query shuffled(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([call](Card c) {
    return ua::Is(c) && c.IsLevelAbove(5) && c.IsAbleToDeck() &&
           Duel::IsExistingMatchingCard(called(call, c));
  });
}

static bool swaptg(const Call& call) {
  if (call.IsProbe()) {
    return step::HasRoom(call.tp) && call.Handler().IsAbleToHand() &&
           Duel::IsExistingMatchingCard(shuffled(call));
  }
  Duel::SetOperationInfo(CATEGORY_TODECK, CardsFrom(1, PLAYER_0, LOCATION_HAND));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(call.Handler()));
  return true;
}

static void swapop(const Call& call) {
  Card card = step::SelectOne(call.tp, HINTMSG_TODECK, shuffled(call));
  if (!card) return;
  Duel::ConfirmCards(call.Opponent(), card);
  if (Duel::SendtoDeck(card, SEQ_DECKSHUFFLE, REASON_EFFECT) == 0 ||
      !card.IsLocation(LOCATION_DECK) || !step::HasRoom(call.tp)) {
    return;
  }
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, called(call, card));
  if (!monster || Duel::SpecialSummon(monster, call.tp) == 0) return;
  Card c = step::RelatedSelf(call);
  if (!c) return;
  Duel::BreakEffect();
  Duel::SendtoHand(c, REASON_EFFECT);
}

static void initial_effect(Card c) {
  ua::AddBounceProcedure(c, id, aux::Stringid(id, 0));

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TODECK | CATEGORY_TOHAND)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER | TIMING_MAIN_END)
      .SetCountLimit(1, {id, 1})
      .SetCondition(swapcon)
      .SetTarget(swaptg)
      .SetOperation(swapop)
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_names = {id}, .listed_series = {SET_UA}};
}

}  // namespace c11637481
