// If a Salamangreat monster, except a card of this name, is sent to your Graveyard: you can Special
// Summon this card from your hand. You can only use this effect of this card's name once per turn.
// If this card is Normal or Special Summoned: you can send 1 Salamangreat card, except a card of
// this name, from your Deck to the Graveyard. You can only use this effect of this card's name once
// per turn.
#include "families/salamangreat.h"

namespace c26889158 {

constexpr Passcode id = 26889158;

static bool spcon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return salamangreat::IsMonster(c) && !c.IsCode(id) && c.IsControler(tp);
  });
}

static bool sent(Card c) { return salamangreat::Is(c) && !c.IsCode(id); }

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_HAND, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SummonSelf())
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::SendToGrave(Yours(LOCATION_DECK, sent), action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_SALAMANGREAT}};
}

}  // namespace c26889158
