// While you control another monster, except a card of this name, your opponent's monsters cannot
// target this card for attacks. If this card is Normal or Pendulum Summoned: you can add 1
// Vaalmonica card, except a card of this name, from your Deck to your hand. You can use this effect
// of this card's name only once per turn. If this card is sent to the Graveyard while you have 2
// Vaalmonica cards in your Pendulum Zones: you can add this card to your hand. You can use this
// effect of this card's name only once per turn.
#include "families/vaalmonica.h"

namespace c23093373 {

constexpr Passcode id = 23093373;

static bool protcon(Effect e) {
  return Duel::IsExistingMatchingCard(Own(e.GetHandlerPlayer(), LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && !c.IsCode(id);
  }));
}

static bool searched(Card c) { return vaalmonica::Is(c) && !c.IsCode(id); }

static bool thtg(const Call& call) {
  if (call.IsProbe()) {
    return call.Handler().IsAbleToHand() &&
           Duel::GetMatchingGroupCount(Own(call.tp, LOCATION_PZONE).Where(vaalmonica::Is)) >= 2;
  }
  return step::DeclareSelf(call, CATEGORY_TOHAND, PLAYER_0);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_CANNOT_BE_BATTLE_TARGET)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(protcon)
      .SetValue(aux::imval2)
      .Register();

  Effect search =
      OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
          .SetDescription(aux::Stringid(id, 0))
          .Does(action::Search(Yours(LOCATION_DECK, searched), action::Chosen::kForNoPlayer))
          .AddProperty(EFFECT_FLAG_DELAY)
          .SetCountLimit(1, id)
          .Register();
  search.Clone()
      .SetCode(EVENT_SPSUMMON_SUCCESS)
      .SetCondition([](const Call& call) { return call.Handler().IsPendulumSummoned(); })
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetTarget(thtg)
      .SetOperation([](const Call& call) {
        if (Card c = step::RelatedSelf(call)) Duel::SendtoHand(c, REASON_EFFECT);
      })
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_VAALMONICA}};
}

}  // namespace c23093373
