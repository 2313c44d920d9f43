// During each of your End Phases, destroy this card unless you send 1 core from your hand to the
// Graveyard or reveal 1 Normal Trap in your hand. When this card battles a LIGHT or DARK monster,
// that monster's effects are negated during the Battle Phase.
#include "families/koaki_meiru.h"

namespace c19642889 {

constexpr Passcode id = 19642889;

static bool normal_trap(Card c) { return c.IsNormalTrap(); }

static bool still_related(Effect e) { return e.GetOwner().IsRelateToCard(e.GetHandler()); }

static void negop(const Call& call) {
  Card c = call.Handler();
  Card bc = c.GetBattleTarget();
  if (!bc || !bc.IsAttribute(ATTRIBUTE_LIGHT | ATTRIBUTE_DARK) || !c.IsFaceup()) return;
  c.CreateRelation(bc, RESET_EVENT | RESETS_STANDARD);
  for (EffectCode code : {EFFECT_DISABLE, EFFECT_DISABLE_EFFECT}) {
    SingleEffect(c, code)
        .SetCondition(still_related)
        .SetReset(RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_BATTLE)
        .RegisterOn(bc);
  }
}

static void initial_effect(Card c) {
  koaki_meiru::AddCoreUpkeep(c, id, normal_trap);
  Watcher(c, EVENT_ATTACK_ANNOUNCE)
      .SetOperation(negop)
      .RegisterWithClones({EVENT_PRE_DAMAGE_CALCULATE});
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {koaki_meiru::kCore}};
}

}  // namespace c19642889
