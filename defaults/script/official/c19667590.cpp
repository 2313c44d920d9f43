// If a Gogogo monster is Special Summoned to your field by you while this card is in your
// Graveyard: you can Special Summon this card in Defense Position. You cannot conduct your Battle
// Phase the turn you activate this effect. Once per turn by name.
#include "families/gagaga.h"

namespace c19667590 {

constexpr Passcode id = 19667590;

static bool spcon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return c.IsFaceup() && c.IsSetCard(SET_GOGOGO) && c.IsMonster() && c.IsSummonPlayer(tp);
  });
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_GRAVE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetCost(Cost::ForgoBattlePhase(aux::Stringid(id, 1)))
      .Does(action::SummonSelf({.position = POS_FACEUP_DEFENSE}))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GOGOGO}};
}

}  // namespace c19667590
