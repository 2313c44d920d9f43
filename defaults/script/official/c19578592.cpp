// The equipped monster gains 1000 ATK and its effects are negated. In each of your Standby Phases:
// its controller takes 500 damage.
#include "card_script.h"

namespace c19578592 {

constexpr Passcode id = 19578592;

static bool damtg(const Call& call) {
  Card ec = call.Handler().GetEquipTarget();
  return call.IsProbe() || !ec || step::AimAtPlayer(CATEGORY_DAMAGE, ec.GetControler(), 500);
}

static void damop(const Call& call) {
  Card ec = call.Handler().GetEquipTarget();
  if (!step::RelatedSelf(call) || !ec) return;
  Duel::Damage(ec.GetControler(), Duel::GetChainInfo().target_param, REASON_EFFECT);
}

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c);
  EquipEffect(c, EFFECT_UPDATE_ATTACK).SetValue(1000).Register();
  EquipEffect(c, EFFECT_DISABLE).Register();

  ForcedTrigger(c, LOCATION_SZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DAMAGE)
      .SetCountLimit(1)
      .SetCondition([](const Call& call) { return Duel::IsTurnPlayer(call.tp); })
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19578592
