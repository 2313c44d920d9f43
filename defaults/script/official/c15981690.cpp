// If this card battles a FIRE monster, it gains 1000 ATK during damage calculation only. You can
// banish this card from your Graveyard; Special Summon 1 Level 7 or lower Dragon Normal Monster
// from your Deck or hand in Defense Position. You can only use this effect once per turn.
#include "card_script.h"

namespace c15981690 {

constexpr Passcode id = 15981690;

static bool atkcon(const Call& call) {
  Card bc = call.Handler().GetBattleTarget();
  return bc && bc.IsAttribute(ATTRIBUTE_FIRE);
}

static bool spfilter(Card c) {
  return c.IsType(TYPE_NORMAL) && c.IsMonster() && c.IsRace(RACE_DRAGON) && c.IsLevelBelow(7);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_PRE_DAMAGE_CALCULATE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(atkcon)
      .Does(action::GainAttack(1000, RESET_PHASE | PHASE_DAMAGE_CAL))
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfBanish)
      .Does(action::Summon(Yours(LOCATION_DECK | LOCATION_HAND, spfilter),
                           {.position = POS_FACEUP_DEFENSE}, action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15981690
