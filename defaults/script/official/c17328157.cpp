// If this card is Normal Summoned: you can Special Summon 1 Level 4 or lower Speedroid monster from
// your hand. You can banish this card from your Graveyard, except the turn it was sent there; send
// 1 WIND monster from your Deck to the Graveyard. You can use this effect of this card's name only
// once per turn.
#include "families/speedroid.h"

namespace c17328157 {

constexpr Passcode id = 17328157;

static Query summoned(const Call& call) {
  return Own(call.tp, LOCATION_HAND)
      .Where([](Card c) { return speedroid::Is(c) && c.IsMonster() && c.IsLevelBelow(4); })
      .Where(step::Summonable(call));
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Summon(summoned, {}, action::Chosen::kForNoPlayer))
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, id)
      .SetCondition(aux::exccon)
      .SetCost(Cost::SelfBanish)
      .Does(action::SendToGrave(
          Yours(LOCATION_DECK,
                [](Card m) { return m.IsMonster() && m.IsAttribute(ATTRIBUTE_WIND); }),
          action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SPEEDROID}};
}

}  // namespace c17328157
