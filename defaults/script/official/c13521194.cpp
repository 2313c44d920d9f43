// If this card destroys a monster by battle and sends it to the Graveyard: inflict damage to your
// opponent equal to that monster's Level x 100. You can banish this card from your Graveyard;
// Special Summon 1 Fiend monster with 2000 or less ATK from your hand.
#include "card_script.h"

namespace c13521194 {

constexpr Passcode id = 13521194;

// The monster destroyed is kept as the battle sent it to the Graveyard.
static bool damcon(const Call& call) { return aux::bdgcon(call) && step::KeepBattleTarget(call); }

static bool damtg(const Call& call) {
  if (call.IsProbe()) return true;
  // One that an earlier link's cost moved on from the Graveyard is no longer the monster destroyed.
  Card other = step::KeptBattleTarget(call);
  int amount = other ? other.GetLevel() * 100 : 0;
  return step::AimAtPlayer(CATEGORY_DAMAGE, call.Opponent(), amount);
}

static bool spfilter(Card c) {
  return c.IsMonster() && c.IsRace(RACE_FIEND) && c.IsAttackAbove(0) && c.IsAttackBelow(2000);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DAMAGE)
      .SetCondition(damcon)
      .SetTarget(damtg)
      .SetOperation(step::DamageTargetPlayer)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCost(Cost::SelfBanish)
      .Does(action::Summon(Yours(LOCATION_HAND, spfilter), {}, action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13521194
