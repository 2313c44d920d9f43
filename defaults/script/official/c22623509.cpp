// Gains 2300 ATK while CARD_REGULUS_THE_PRINCE_OF_ENDYMION is on your field or in your Graveyard.
// If a Spell effect has been activated this turn: you can Special Summon this card from your hand.
// You can only use this effect of this card's name once per turn. If this card is Special Summoned:
// you can add 1 Witchcrafter Spell or Trap, or 1 of the named Spell, from your Deck to your hand.
// You can only use this effect of this card's name once per turn.
#include "families/witchcrafter.h"

namespace c22623509 {

constexpr Passcode id = 22623509;
constexpr Passcode kSpell = 28553439;

static bool atkcon(Effect e) {
  return Duel::IsExistingMatchingCard(
      Own(e.GetHandlerPlayer(), LOCATION_ONFIELD | LOCATION_GRAVE).Where([](Card c) {
        return c.IsFaceup() && c.IsCode(CARD_REGULUS_THE_PRINCE_OF_ENDYMION);
      }));
}

static bool spcon(const Call&) {
  return Duel::GetCustomActivityCount(id, PLAYER_0, ACTIVITY_CHAIN) > 0 ||
         Duel::GetCustomActivityCount(id, PLAYER_1, ACTIVITY_CHAIN) > 0;
}

static bool searched(Card c) {
  return (witchcrafter::Is(c) && c.IsSpellTrap()) || c.IsCode(kSpell);
}

static void initial_effect(Card c) {
  Duel::AddCustomActivityCounter(
      id, ACTIVITY_CHAIN, [](Effect activated, Player, int) { return !activated.IsSpellEffect(); });

  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(atkcon)
      .SetValue(2300)
      .Register();

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SummonSelf())
      .SetCountLimit(1, {id, 0})
      .SetCondition(spcon)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Search(Yours(LOCATION_DECK, searched), action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_REGULUS_THE_PRINCE_OF_ENDYMION, kSpell},
          .listed_series = {SET_WITCHCRAFTER}};
}

}  // namespace c22623509
