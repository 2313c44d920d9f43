// While a monster Special Summoned from the Extra Deck is on the field: you can Special Summon this
// card from your hand. If this card is Special Summoned from the hand: you can have each player
// send 1 card from their Extra Deck to the Graveyard. If this card is sent to the Graveyard: you
// can target 1 Dogmatika card in your Graveyard, except a card of this name; add it to your hand.
// Each once per turn.
#include "families/branded.h"

namespace c30394645 {

constexpr Passcode id = 30394645;

static bool spcon(const Call&) {
  return Duel::IsExistingMatchingCard(
      Both(LOCATION_MZONE).Where([](Card c) { return c.IsSummonLocation(LOCATION_EXTRA); }));
}

static Query sendable(Player player) {
  return Own(player, LOCATION_EXTRA).Where(&Card::IsAbleToGrave);
}

static bool tgtg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(sendable(call.tp)) &&
           Duel::IsExistingMatchingCard(sendable(call.Opponent()));
  }
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(2, PLAYER_ALL, LOCATION_EXTRA));
  return true;
}

static void tgop(const Call&) {
  Group sent;
  for (Player player : {PLAYER_0, PLAYER_1}) {
    sent.Merge(step::Select(player, HINTMSG_TOGRAVE, sendable(player)));
  }
  Duel::SendtoGrave(sent, REASON_EFFECT);
}

static bool thfilter(Card c) {
  return c.IsSetCard(SET_DOGMATIKA) && !c.IsCode(id) && c.IsAbleToHand();
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOGRAVE)
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition([](const Call& call) { return call.Handler().IsSummonLocation(LOCATION_HAND); })
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 2))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 2})
      .Does(action::AddTargetToHand(Yours(LOCATION_GRAVE, thfilter)))
      .SetOperation(step::SendTargetsToHand)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_DOGMATIKA}};
}

}  // namespace c30394645
