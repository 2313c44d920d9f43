// Equip only to a LIGHT Warrior. After damage calculation, if it battled a monster: banish that
// monster.
#include "card_script.h"
#include "families/equip_triggers.h"

namespace c11471117 {

constexpr Passcode id = 11471117;

static bool eqfilter(Card c) { return c.IsAttribute(ATTRIBUTE_LIGHT) && c.IsRace(RACE_WARRIOR); }

static bool condition(const Call& call) {
  Card ec = call.Handler().GetEquipTarget();
  Card attacked = Duel::GetAttackTarget();
  return attacked && (ec == attacked || ec == Duel::GetAttacker());
}

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  // Only while it is still in the battle: one that an earlier link's cost has moved on since is
  // another card, though the battle still names it, and the link then has no target.
  Card tc = equip_triggers::BattleTargetOfEquipped(call);
  if (!tc || !tc.IsRelateToBattle()) return true;
  Duel::SetTargetCard(tc);
  Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(tc));
  return true;
}

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c, eqfilter);

  ForcedTrigger(c, LOCATION_SZONE, EVENT_BATTLED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(step::BanishTargets)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11471117
