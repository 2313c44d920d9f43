// In Main Phase 1: banish this card from your Graveyard, then target 1 Blackwing monster you
// control; this turn it is not destroyed by battle, you take no damage from its battles, and a
// monster that it attacks is destroyed after damage calculation.
#include "families/blackwing.h"

namespace c16516630 {

constexpr Passcode id = 16516630;

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP,
                                blackwing::Controlled(call.tp));
}

static void desop(const Call& call) {
  Card attacked = Duel::GetAttackTarget();
  if (attacked && attacked != call.Handler()) Duel::Destroy(attacked, REASON_EFFECT);
}

static void operation(const Call& call) {
  Card c = call.Handler();
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  step::Give(c, tc, EFFECT_INDESTRUCTABLE_BATTLE, 1, RESETS_STANDARD_PHASE_END);
  step::Give(c, tc, EFFECT_AVOID_BATTLE_DAMAGE, 1, RESETS_STANDARD_PHASE_END);
  Watcher(c, EVENT_BATTLED).SetOperation(desop).SetReset(RESETS_STANDARD_PHASE_END).RegisterOn(tc);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition([] { return Duel::IsPhase(PHASE_MAIN1); })
      .SetCost(Cost::SelfBanish)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_BLACKWING}};
}

}  // namespace c16516630
