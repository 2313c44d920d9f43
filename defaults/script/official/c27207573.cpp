// Send 1 Steelswarm monster from your Deck to the Graveyard, then target 1 face-up Steelswarm
// monster you control; it gains 800 ATK until the end of this turn. Usable in the Damage Step until
// damage is calculated.
#include "families/lswarm.h"

namespace c27207573 {

constexpr Passcode id = 27207573;

static bool is_faceup_steelswarm(Card c) { return c.IsFaceup() && lswarm::IsSteelswarm(c); }

static bool target(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_MZONE).Where(is_faceup_steelswarm);
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP, monsters);
}

static void activate(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  step::Give(call.Handler(), tc, EFFECT_UPDATE_ATTACK, 800, RESETS_STANDARD_PHASE_END);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP)
      .SetCondition(aux::StatChangeDamageStepCondition)
      .SetCost(Cost::ToGrave(
          Yours(LOCATION_DECK, [](Card t) { return lswarm::IsSteelswarm(t) && t.IsMonster(); })))
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_STEELSWARM}};
}

}  // namespace c27207573
