// You can send 1 CARD_QUEEN_KNIGHT, CARD_KING_KNIGHT or CARD_JACK_KNIGHT from your Deck to the
// Graveyard: Special Summon this card from your hand; its name becomes that card's until the End
// Phase. During the End Phase, if this card is in your Graveyard: you can target 1 other LIGHT
// Warrior monster in your Graveyard; shuffle it into the Deck, and if you do, add this card to your
// hand. You can use each effect of this card's name only once per turn.
#include "card_script.h"

namespace c29284413 {

constexpr Passcode id = 29284413;

static Query knights(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return c.IsCode({CARD_QUEEN_KNIGHT, CARD_KING_KNIGHT, CARD_JACK_KNIGHT}) &&
           c.IsAbleToGraveAsCost();
  });
}

static bool spcost(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(knights(call));
  Card knight = step::SelectOne(call.tp, HINTMSG_TOGRAVE, knights(call));
  Duel::SendtoGrave(knight, REASON_COST);
  call.e.SetLabel(knight.GetCode());
  return true;
}

static void spop(const Call& call) {
  if (!step::SummonSelf(call)) return;
  step::Give(call.Handler(), call.Handler(), EFFECT_CHANGE_CODE, call.e.GetLabel(),
             RESETS_STANDARD_PHASE_END);
}

static Query warriors(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE)
      .Where([](Card c) {
        return c.IsMonster() && c.IsAttribute(ATTRIBUTE_LIGHT) && c.IsRace(RACE_WARRIOR) &&
               c.IsAbleToDeck();
      })
      .Except(call.Handler());
}

static bool thtg(const Call& call) {
  if (call.chkc) return warriors(call).Matches(call.chkc);
  if (call.IsProbe())
    return call.Handler().IsAbleToHand() && Duel::IsExistingTarget(warriors(call));
  Group target = step::Target(call.tp, HINTMSG_TODECK, warriors(call));
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(target));
  step::DeclareSelf(call, CATEGORY_TOHAND, PLAYER_0);
  return true;
}

static void thop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::SendtoDeck(tc, SEQ_DECKSHUFFLE, REASON_EFFECT) == 0) return;
  if (!tc.IsLocation(LOCATION_DECK | LOCATION_EXTRA)) return;
  if (Card c = step::RelatedSelf(call)) Duel::SendtoHand(c, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(spcost)
      .Does(action::SummonSelf())
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK | CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_QUEEN_KNIGHT, CARD_KING_KNIGHT, CARD_JACK_KNIGHT}};
}

}  // namespace c29284413
