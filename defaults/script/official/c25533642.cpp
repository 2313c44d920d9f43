// This card can attack directly. When it inflicts battle damage on the opponent: you can target 1
// card they control; send it to the Graveyard. If this card is sent from the field to the
// Graveyard: you can add 1 Altergeist monster of another name from your Deck to your hand. You can
// use this effect only once per turn.
#include "families/altergeist.h"

namespace c25533642 {

constexpr Passcode id = 25533642;

static bool tgcon(const Call& call) { return call.ep != call.Handler().GetControler(); }

static bool tgtg(const Call& call) {
  Query cards = Opposing(call.tp, LOCATION_ONFIELD).Where(&Card::IsAbleToGrave);
  return step::TargetAndDeclare(call, CATEGORY_TOGRAVE, HINTMSG_TOGRAVE, cards);
}

static void tgop(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) Duel::SendtoGrave(tc, REASON_EFFECT);
}

static bool thcon(const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_ONFIELD); }

static bool thfilter(Card c) { return altergeist::IsMonster(c) && !c.IsCode(id); }

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_DIRECT_ATTACK).Register();

  OptionalTrigger(c, EVENT_BATTLE_DAMAGE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOGRAVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(tgcon)
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .Does(action::Search(Yours(LOCATION_DECK, thfilter), action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_ALTERGEIST}};
}

}  // namespace c25533642
