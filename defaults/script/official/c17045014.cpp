// If this card is Special Summoned by an Evoltile's effect: target 1 Spell or Trap your opponent
// controls; destroy it.
#include "families/evolsaur.h"

namespace c17045014 {

constexpr Passcode id = 17045014;

static bool destg(const Call& call) {
  Query spells = Opposing(call.tp, LOCATION_ONFIELD).Where(&Card::IsSpellTrap);
  if (call.chkc) return spells.Matches(call.chkc);
  if (call.IsProbe()) return true;
  Group target = step::Target(call.tp, HINTMSG_DESTROY, spells);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(target));
  return true;
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(aux::evospcon)
      .SetTarget(destg)
      .SetOperation(step::DestroyTargets)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17045014
