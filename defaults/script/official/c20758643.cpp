// If you control a monster that is not a BURNING_ABYSS monster, destroy this card. If you control
// no Spell or Trap: you can Special Summon this card from your hand. If this card is sent to the
// Graveyard: you can Special Summon 1 BURNING_ABYSS card from your Deck, except this card's name.
// You can use only 1 effect of this card's name per turn, and only once that turn.
#include "families/burning_abyss.h"

namespace c20758643 {

constexpr Passcode id = 20758643;

static bool sdcon(Effect e) {
  return Duel::IsExistingMatchingCard(Own(e.GetHandlerPlayer(), LOCATION_MZONE).Where([](Card c) {
    return c.IsFacedown() || !burning_abyss::IsMember(c);
  }));
}

static bool spcon(const Call& call) {
  return !Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_ONFIELD).Where(&Card::IsSpellTrap));
}

static bool spfilter(Card c) { return burning_abyss::IsMember(c) && !c.IsCode(id); }

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_SELF_DESTROY).WhileIn(LOCATION_MZONE).SetCondition(sdcon).Register();

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SummonSelf())
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Summon(Yours(LOCATION_DECK, spfilter)))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_BURNING_ABYSS}};
}

}  // namespace c20758643
