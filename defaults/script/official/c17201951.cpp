// If this card is Normal or Special Summoned: you can add 1 Junk Synchron, or 1 Spell or Trap that
// lists Junk Warrior, from your Deck to your hand. You can use this effect of this card's name only
// once per turn. During your Battle Phase, monsters you control that list Junk Warrior, and your
// Warrior Synchro monsters, gain 900 ATK.
#include "families/synchron.h"

namespace c17201951 {

constexpr Passcode id = 17201951;

static bool searched(Card c) {
  return c.IsCode(CARD_JUNK_SYNCHRON) || (c.IsSpellTrap() && c.ListsCode(CARD_JUNK_WARRIOR));
}

static bool atkcon(Effect e) {
  return Duel::IsBattlePhase() && Duel::IsTurnPlayer(e.GetHandlerPlayer());
}

static bool boosted(Effect, Card c) {
  return c.ListsCode(CARD_JUNK_WARRIOR) ||
         (c.IsType(TYPE_SYNCHRO) && c.IsOriginalSetCard(SET_WARRIOR));
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .Does(action::Search(Yours(LOCATION_DECK, searched), action::Chosen::kForNoPlayer))
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  FieldEffect(c, LOCATION_MZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetCondition(atkcon)
      .SetTarget(boosted)
      .SetValue(900)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_JUNK_SYNCHRON, CARD_JUNK_WARRIOR},
          .listed_series = {SET_WARRIOR}};
}

}  // namespace c17201951
