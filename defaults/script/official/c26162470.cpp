// Fur Hire monsters you control gain 300 ATK for each different name among the face-up Fur Hire
// monsters you control. Once per turn by name: add 1 Fur Hire monster from your Deck to your hand,
// then discard 1 card. Once per turn, if a face-up Fur Hire monster you control is destroyed by
// your opponent's card effect: you can Special Summon 1 Fur Hire monster from your Deck.
#include "card_script.h"

namespace c26162470 {

constexpr Passcode id = 26162470;

static bool fur_hire(Card c) { return c.IsSetCard(SET_FUR_HIRE); }

static int atkval(Effect e) {
  Query faceup = Own(e.GetHandlerPlayer(), LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && fur_hire(c);
  });
  return 300 * Duel::GetMatchingGroup(faceup).GetClassCount(&Card::GetCode);
}

static Query searchable(Player tp) {
  return Own(tp, LOCATION_DECK).Where([](Card c) {
    return fur_hire(c) && c.IsMonster() && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(searchable(call.tp));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  Duel::SetOperationInfo(CATEGORY_HANDES, Amount(call.tp, 1));
  return true;
}

static void thop(const Call& call) {
  Card card = step::SelectOne(call.tp, HINTMSG_ATOHAND, searchable(call.tp));
  if (!card || Duel::SendtoHand(card, REASON_EFFECT) == 0) return;
  Duel::ConfirmCards(call.Opponent(), card);
  Duel::ShuffleHand(call.tp);
  Duel::BreakEffect();
  Duel::DiscardHand(call.tp, {}, 1, 1, REASON_EFFECT | REASON_DISCARD);
}

static bool spcon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return c.IsPreviousSetCard(SET_FUR_HIRE) && c.IsPreviousPosition(POS_FACEUP) &&
           c.IsPreviousLocation(LOCATION_MZONE) && c.IsPreviousControler(tp) &&
           c.IsReason(REASON_EFFECT) && c.IsReasonPlayer(tp.Opponent());
  });
}

static Query summonable(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where(fur_hire).Where(step::Summonable(call));
}

static void initial_effect(Card c) {
  Activation(c).Register();

  MonstersEffect(c, LOCATION_FZONE, EFFECT_UPDATE_ATTACK, Side::You, fur_hire)
      .SetValue(atkval)
      .Register();

  Ignition(c, LOCATION_FZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_HANDES)
      .SetCountLimit(1, id)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  OptionalTrigger(c, LOCATION_FZONE, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .Does(action::Summon(summonable))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_FUR_HIRE}};
}

}  // namespace c26162470
