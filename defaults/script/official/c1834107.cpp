// Each time a Thunder monster you control inflicts battle damage to your opponent: gain Life
// Points equal to the damage.
#include "card_script.h"

namespace c1834107 {

constexpr Passcode id = 1834107;

static bool reccon(const Call& call) {
  Card monster = call.eg.GetFirst();
  return call.ep != call.tp && monster.IsControler(call.tp) && monster.IsRace(RACE_THUNDER);
}

static bool rectg(const Call& call) {
  if (call.IsProbe()) return true;
  return step::AimAtPlayer(CATEGORY_RECOVER, call.tp, call.ev);
}

static void recop(const Call& call) {
  if (step::RelatedSelf(call)) step::RecoverTargetPlayer();
}

static void initial_effect(Card c) {
  Activation(c).Register();

  ForcedTrigger(c, LOCATION_SZONE, EVENT_BATTLE_DAMAGE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_RECOVER)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCondition(reccon)
      .SetTarget(rectg)
      .SetOperation(recop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1834107
