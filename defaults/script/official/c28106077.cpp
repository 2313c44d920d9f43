// Equip only to a Fairy. It gains 500 ATK. When it inflicts battle damage on the opponent: gain
// that many Life Points.
#include "card_script.h"
#include "families/equip_triggers.h"

namespace c28106077 {

constexpr Passcode id = 28106077;

static bool reccon(const Call& call) {
  return equip_triggers::EventConcernsEquipped(call) && call.ep != call.tp;
}

static bool rectg(const Call& call) {
  return call.IsProbe() || step::AimAtPlayer(CATEGORY_RECOVER, call.tp, call.ev);
}

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c, [](Card monster) { return monster.IsRace(RACE_FAIRY); });
  EquipEffect(c, EFFECT_UPDATE_ATTACK).SetValue(500).Register();

  ForcedTrigger(c, LOCATION_SZONE, EVENT_BATTLE_DAMAGE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_RECOVER)
      .SetCondition(reccon)
      .SetTarget(rectg)
      .SetOperation(step::RecoverTargetPlayer)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28106077
