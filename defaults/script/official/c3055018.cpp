// During your turn, monsters your opponent Special Summoned become Pyro. At the end of your turn:
// you can target 1 card with this card's name in your Graveyard; put it on the bottom of the Deck,
// then draw 1 card. If this card in the Field Zone is destroyed or banished: you can Special Summon
// 1 Ashened monster from your Deck. You can use each of the last two effects of this card's name
// once per turn.
#include "card_script.h"

namespace c3055018 {

constexpr Passcode id = 3055018;

static bool in_your_turn(Effect e) { return Duel::IsTurnPlayer(e.GetHandlerPlayer()); }

static bool tdfilter(Card c) { return c.IsCode(id) && c.IsAbleToDeck(); }

static bool tdtg(const Call& call) {
  Query copies = Own(call.tp, LOCATION_GRAVE).Where(tdfilter);
  if (call.chkc) return copies.Matches(call.chkc);
  if (call.IsProbe()) {
    return Duel::IsPlayerCanDraw(call.tp, 1) && Duel::IsExistingTarget(copies);
  }
  Group target = step::Target(call.tp, HINTMSG_TODECK, copies);
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(target, call.tp));
  Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, 1));
  return true;
}

static void tdop(const Call& call) {
  Card target = step::RelatedTarget(call);
  if (!target || Duel::SendtoDeck(target, SEQ_DECKBOTTOM, REASON_EFFECT) == 0 ||
      !target.IsLocation(LOCATION_DECK | LOCATION_EXTRA) || !Duel::IsPlayerCanDraw(call.tp)) {
    return;
  }
  Duel::BreakEffect();
  Duel::Draw(call.tp, 1, REASON_EFFECT);
}

static bool spcon(const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_FZONE); }

static bool spfilter(Card c) { return c.IsSetCard(SET_ASHENED); }

static void initial_effect(Card c) {
  Activation(c).Register();

  FieldEffect(c, LOCATION_FZONE, EFFECT_CHANGE_RACE)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetCondition(in_your_turn)
      .SetTarget([](Effect, Card m) { return m.IsSpecialSummoned(); })
      .SetValue(RACE_PYRO)
      .Register();

  OptionalTrigger(c, LOCATION_FZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK | CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCondition([](const Call& call) { return Duel::IsTurnPlayer(call.tp); })
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .Does(action::Summon(Yours(LOCATION_DECK, spfilter)))
      .RegisterWithClones({EVENT_REMOVE});
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_ASHENED}};
}

}  // namespace c3055018
