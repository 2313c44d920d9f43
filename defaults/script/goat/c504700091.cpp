// The equipped monster cannot attack. During each of your Standby Phases, the controller of the
// equipped monster takes 500 damage.
#include "card_script.h"

namespace c504700091 {

constexpr Passcode id = 504700091;

// The turn test follows this card's controller, not the monster's. An equipped monster that is
// immune to this effect stops the trigger altogether.
static bool damcon(const Call& call) {
  Card equipped = call.Handler().GetEquipTarget();
  return Duel::GetTurnPlayer() == call.tp && equipped && !equipped.IsImmuneToEffect(call.e);
}

// Reads the equip target without a null check, relying on damcon having found one.
static bool damtg(const Call& call) {
  if (call.IsProbe()) return true;
  Player damaged = call.Handler().GetEquipTarget().GetControler();
  return step::AimAtPlayer(CATEGORY_DAMAGE, damaged, 500);
}

// Passes no player or amount: both were fixed in damtg, so a later change of the monster's control
// does not redirect the 500 damage.
static void damop(const Call& call) {
  if (step::RelatedSelf(call)) step::DamageTargetPlayer();
}

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c);
  EquipEffect(c, EFFECT_CANNOT_ATTACK).Register();
  ForcedTrigger(c, LOCATION_SZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCountLimit(1)
      .SetCondition(damcon)
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700091
