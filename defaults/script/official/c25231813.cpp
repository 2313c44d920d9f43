// Equip only to a Level 8 or higher Dragon Synchro monster. Twice per turn, it is not destroyed by
// battle. If it would be destroyed by an effect, you can destroy this card instead.
#include "card_script.h"
#include "families/equip_protections.h"

namespace c25231813 {

constexpr Passcode id = 25231813;

static bool eqfilter(Card c) {
  return c.IsLevelAbove(8) && c.IsRace(RACE_DRAGON) && c.IsType(TYPE_SYNCHRO);
}

static bool reptg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    return equip_protections::IsDoomedByEffect(c.GetEquipTarget()) && c.IsDestructable(call.e) &&
           !c.IsStatus(STATUS_DESTROY_CONFIRMED);
  }
  if (!equip_protections::AskToReplace(call)) return false;
  c.SetStatus(STATUS_DESTROY_CONFIRMED, true);
  return true;
}

static void repop(const Call& call) {
  call.Handler().SetStatus(STATUS_DESTROY_CONFIRMED, false);
  Duel::Destroy(call.Handler(), REASON_EFFECT | REASON_REPLACE);
}

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c, eqfilter);
  EquipEffect(c, EFFECT_INDESTRUCTABLE_COUNT)
      .SetCountLimit(2)
      .SetValue(equip_protections::ByBattle)
      .Register();

  EquipEffect(c, EFFECT_DESTROY_REPLACE)
      .SetType(EFFECT_TYPE_EQUIP | EFFECT_TYPE_CONTINUOUS)
      .SetTarget(reptg)
      .SetOperation(repop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25231813
