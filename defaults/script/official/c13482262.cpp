// When this card is activated: you can reveal 1 Impcantation monster in your hand; Special Summon 2
// monsters with its name from your Deck, then shuffle the revealed card into the Deck. Once per
// turn, if you Special Summon a Ritual monster: you can target 1 card on the field; destroy it. You
// can only activate 1 card of this name per turn.
#include "families/impcantation.h"

namespace c13482262 {

constexpr Passcode id = 13482262;

static Query copies(Player tp, const Filter& summonable, Passcode code) {
  return Own(tp, LOCATION_DECK).Where([code, summonable](Card c) {
    return c.IsCode(code) && summonable(c);
  });
}

static Query revealable(const Call& call) {
  return Own(call.tp, LOCATION_HAND)
      .Where([tp = call.tp, summonable = step::Summonable(call)](Card c) {
        return impcantation::IsMonster(c) && c.IsAbleToDeck() && !c.IsPublic() &&
               Duel::IsExistingMatchingCard(copies(tp, summonable, c.GetCode()), 2);
      });
}

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(2, call.tp, LOCATION_DECK));
  Duel::SetPossibleOperationInfo(CATEGORY_TODECK, CardsFrom(1, call.tp, LOCATION_HAND));
  return true;
}

static void activate(const Call& call) {
  if (!step::HasRoom(call.tp, 2) || step::IsOneAtATime(call.tp)) return;
  if (!Duel::IsExistingMatchingCard(revealable(call)) ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 0))) {
    return;
  }
  Card revealed = step::SelectOne(call.tp, HINTMSG_CONFIRM, revealable(call));
  if (!revealed) return;
  Duel::ConfirmCards(call.Opponent(), revealed);
  Group pair = step::Select(call.tp, HINTMSG_SPSUMMON,
                            copies(call.tp, step::Summonable(call), revealed.GetCode()), 2);
  if (pair.size() != 2 || Duel::SpecialSummon(pair, call.tp) != 2) return;
  Duel::BreakEffect();
  Duel::SendtoDeck(revealed, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static bool descon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return c.IsFaceup() && c.IsType(TYPE_RITUAL) && c.IsControler(tp);
  });
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TODECK)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  OptionalTrigger(c, LOCATION_FZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::DestroyTarget(Anyones(LOCATION_ONFIELD)))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1)
      .SetCondition(descon)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_IMPCANTATION}};
}

}  // namespace c13482262
