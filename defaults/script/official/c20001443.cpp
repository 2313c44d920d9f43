// If this card is Normal or Special Summoned: you can reveal 1 Swordsoul card or Wyrm monster in
// your hand; Special Summon 1 Swordsoul Token (Wyrm, WATER, Tuner, Level 4, 0 ATK and DEF); while
// it stays on the field, you cannot Special Summon from the Extra Deck, except Synchro monsters. If
// this card is sent to the Graveyard as Synchro Material: you can draw 1 card. You can use each
// effect of this card's name once per turn.
#include "families/swordsoul.h"

namespace c20001443 {

constexpr Passcode id = 20001443;

static bool revealable(Card c) {
  return c.IsSetCard(SET_SWORDSOUL) || (c.IsMonster() && c.IsRace(RACE_WYRM));
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(swordsoul::MakeToken())
      .AddProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_STEP)
      .SetCountLimit(1, id)
      .SetCost(Cost::Reveal(Yours(LOCATION_HAND, revealable), {.shuffle = true}))
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  OptionalTrigger(c, EVENT_BE_MATERIAL)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Draw(1))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(step::SentAsSynchroMaterial)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {TOKEN_SWORDSOUL},
          .listed_series = {SET_SWORDSOUL}};
}

}  // namespace c20001443
