// During each of your End Phases, destroy this card unless you send 1 core from your hand to the
// Graveyard or reveal 1 Rock monster in your hand. When your opponent would Normal, Flip or Special
// Summon a monster: you can Tribute this card; negate the summon, and destroy that monster.
#include "families/koaki_meiru.h"

namespace c14309486 {

constexpr Passcode id = 14309486;

static bool rock(Card c) { return c.IsMonster() && c.IsRace(RACE_ROCK); }

static bool condition(const Call& call) {
  return call.ep == call.Opponent() && Duel::GetCurrentChain() == 0;
}

static bool target(const Call& call) {
  step::Declare(call, CATEGORY_DISABLE_SUMMON, TheCards(call.eg));
  return step::Declare(call, CATEGORY_DESTROY, TheCards(call.eg));
}

static void operation(const Call& call) {
  Duel::NegateSummon(call.eg);
  Duel::Destroy(call.eg, REASON_EFFECT);
}

static void initial_effect(Card c) {
  koaki_meiru::AddCoreUpkeep(c, id, rock);
  Quick(c, LOCATION_MZONE, EVENT_SUMMON)
      .SetDescription(aux::Stringid(id, 3))
      .SetCategory(CATEGORY_DISABLE_SUMMON | CATEGORY_DESTROY)
      .SetCondition(condition)
      .SetCost(Cost::SelfTribute)
      .SetTarget(target)
      .SetOperation(operation)
      .RegisterWithClones({EVENT_FLIP_SUMMON, EVENT_SPSUMMON});
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {koaki_meiru::kCore}};
}

}  // namespace c14309486
