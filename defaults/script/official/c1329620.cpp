// While you control CARD_VISAS_STARFROST or a Tearlaments monster: when a monster effect is
// activated, or a Spell/Trap Card is activated, negate the activation and shuffle that card into
// the Deck, then send 1 monster from your hand to the Graveyard. If this card is sent to the
// Graveyard by a card effect: you can target 1 of your banished Tearlaments monsters; add it to
// your hand. You can use only 1 effect of this card's name per turn, and only once that turn.
#include "card_script.h"

namespace c1329620 {

constexpr Passcode id = 1329620;

static bool is_visas(Card c) { return c.IsFaceup() && c.IsCode(CARD_VISAS_STARFROST); }

static bool is_tearlaments(Card c) { return c.IsFaceup() && c.IsSetCard(SET_TEARLAMENTS); }

static bool condition(const Call& call) {
  return aux::CanNegateCardOrMonsterEffect(call) &&
         (Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_ONFIELD).Where(is_visas)) ||
          Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where(is_tearlaments)));
}

static Query hand_monsters(Player tp) {
  return Own(tp, LOCATION_HAND).Where([](Card c) { return c.IsMonster() && c.IsAbleToGrave(); });
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(hand_monsters(call.tp));
  Duel::SetOperationInfo(CATEGORY_NEGATE, TheCards(call.eg));
  if (Card rc = call.re.GetHandler(); rc.IsRelateToEffect(call.re)) {
    Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(call.eg));
  }
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, call.tp, LOCATION_HAND));
  return true;
}

static void activate(const Call& call) {
  Card rc = call.re.GetHandler();
  if (!Duel::NegateActivation(call.ev) || !rc.IsRelateToEffect(call.re)) return;
  rc.CancelToGrave();
  if (Duel::SendtoDeck(rc, SEQ_DECKSHUFFLE, REASON_EFFECT) < 1 ||
      !rc.IsLocation(LOCATION_DECK | LOCATION_EXTRA)) {
    return;
  }
  Card sent = step::SelectOne(call.tp, HINTMSG_TOGRAVE, hand_monsters(call.tp));
  if (!sent) return;
  Duel::BreakEffect();
  Duel::SendtoGrave(sent, REASON_EFFECT);
}

static bool thcon(const Call& call) { return call.Handler().IsReason(REASON_EFFECT); }

static bool thtg(const Call& call) {
  Query banished = Own(call.tp, LOCATION_REMOVED).Where([](Card c) {
    return c.IsFaceup() && c.IsSetCard(SET_TEARLAMENTS) && c.IsMonster() && c.IsAbleToHand();
  });
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_ATOHAND, banished);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_NEGATE | CATEGORY_TODECK | CATEGORY_TOGRAVE)
      .SetCountLimit(1, id)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(step::SendTargetsToHand)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_VISAS_STARFROST},
          .listed_series = {SET_TEARLAMENTS}};
}

}  // namespace c1329620
