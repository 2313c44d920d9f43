// While in the Field Zone, this card's name becomes King's Sarcophagus. Once per turn: you can add
// 1 Horus monster from your Deck to your hand, then place 1 card from your hand on the bottom of
// the Deck. Each time you activate a card of the listed name: you can draw 1 card.
#include "card_script.h"

namespace c26984177 {

constexpr Passcode id = 26984177;
constexpr Passcode kListed = 99307040;

static Query horus(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return c.IsSetCard(SET_HORUS) && c.IsMonster() && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(horus(call));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  Duel::SetOperationInfo(CATEGORY_TODECK, CardsFrom(1, PLAYER_0, LOCATION_HAND));
  return true;
}

static void thop(const Call& call) {
  Card added = step::SelectOne(call.tp, HINTMSG_ATOHAND, horus(call));
  if (!added || Duel::SendtoHand(added, REASON_EFFECT) == 0) return;
  Duel::ConfirmCards(call.Opponent(), added);
  Duel::ShuffleHand(call.tp);
  Duel::ShuffleDeck(call.tp);
  Card bottom = step::SelectOne(call.tp, HINTMSG_TODECK,
                                Own(call.tp, LOCATION_HAND).Where(&Card::IsAbleToDeck));
  if (!bottom) return;
  Duel::BreakEffect();
  Duel::SendtoDeck(bottom, SEQ_DECKBOTTOM, REASON_EFFECT);
}

static bool drcon(const Call& call) {
  if (call.rp != call.tp) return false;
  CardSnapshot activated = Duel::GetChainInfo(call.ev).triggering;
  return activated.code == kListed || activated.code2 == kListed;
}

static void initial_effect(Card c) {
  Activation(c).Register();

  SingleEffect(c, EFFECT_CHANGE_CODE)
      .WhileIn(LOCATION_FZONE)
      .SetValue(CARD_KING_SARCOPHAGUS)
      .Register();

  Ignition(c, LOCATION_FZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_TODECK)
      .SetCountLimit(1, id)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  OptionalTrigger(c, LOCATION_FZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Draw(1))
      .RemoveProperty(EFFECT_FLAG_PLAYER_TARGET)
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCondition(drcon)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_KING_SARCOPHAGUS, kListed},
          .listed_series = {SET_HORUS}};
}

}  // namespace c26984177
