// If this card is Normal Summoned: you can place 1 Weather Spell or Trap from your hand, Deck or
// Graveyard face-up in your Spell & Trap Zone. Your opponent cannot target Weather Spells and Traps
// you control with card effects, nor destroy them with card effects. If this card is banished to
// pay for the effect of a Weather card: you can Special Summon it during the Standby Phase of the
// next turn.
#include "families/the_weather.h"

namespace c27784944 {

constexpr Passcode id = 27784944;

constexpr Location kPlaces = LOCATION_HAND | LOCATION_GRAVE | LOCATION_DECK;

static bool pltg(const Call& call) {
  return !call.IsProbe() ||
         (Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 &&
          Duel::IsExistingMatchingCard(the_weather::Placeable(call.tp, kPlaces)));
}

static void plop(const Call& call) {
  if (Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0) return;
  Query placeable = step::GraveGuarded(call, the_weather::Placeable(call.tp, kPlaces));
  if (Card card = step::SelectOne(call.tp, HINTMSG_TOFIELD, placeable)) {
    the_weather::Place(card, call.tp);
  }
}

static bool weather_spell_trap(Effect, Card c) { return c.IsSpellTrap() && the_weather::Is(c); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetTarget(pltg)
      .SetOperation(plop)
      .Register();

  Effect untargetable = FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_BE_EFFECT_TARGET)
                            .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
                            .SetTargetRange(LOCATION_ONFIELD, LOCATION_NONE)
                            .SetTarget(weather_spell_trap)
                            .SetValue(aux::tgoval)
                            .Register();
  untargetable.Clone().SetCode(EFFECT_INDESTRUCTABLE_EFFECT).SetValue(aux::indoval).Register();

  the_weather::AddStandbyReturn(c, id);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_THE_WEATHER}};
}

}  // namespace c27784944
