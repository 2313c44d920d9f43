// While you control a face-up Level 7 or lower Flower Cardian monster: you can Special Summon this
// card from your hand; for the rest of this turn you can Normal or Special Summon only Flower
// Cardian monsters. If this card is Normal or Special Summoned: you can show any number of Flower
// Cardian monsters in your hand and shuffle them into the Deck; then draw as many cards.
#include "families/flower_cardian.h"

namespace c17141718 {

constexpr Passcode id = 17141718;

static bool tdfilter(Card c) {
  return flower_cardian::IsMonster(c) && c.IsAbleToDeck() && !c.IsPublic();
}

static bool tdtg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsPlayerCanDraw(call.tp) &&
           Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_HAND).Where(tdfilter));
  }
  Duel::SetOperationInfo(CATEGORY_TODECK, CardsFrom(1, call.tp, LOCATION_HAND));
  Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, 1));
  return true;
}

static void tdop(const Call& call) {
  Group shown =
      step::Select(call.tp, HINTMSG_TODECK, Own(call.tp, LOCATION_HAND).Where(tdfilter), 1, 99);
  if (shown.empty()) return;
  Duel::ConfirmCards(call.Opponent(), shown);
  int ct = Duel::SendtoDeck(shown, SEQ_DECKSHUFFLE, REASON_EFFECT);
  if (ct <= 0) return;
  Duel::ShuffleDeck(call.tp);
  if (!Duel::IsPlayerCanDraw(call.tp)) return;
  Duel::BreakEffect();
  Duel::Draw(call.tp, ct, REASON_EFFECT);
}

static void initial_effect(Card c) {
  flower_cardian::AddSelfSummon(c, id, 7);

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK | CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_FLOWER_CARDIAN}};
}

}  // namespace c17141718
