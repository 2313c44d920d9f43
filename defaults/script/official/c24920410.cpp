// Target 1 Wind-Up monster you control; its ATK and DEF become double their current values, and
// during the End Phase of this turn, return it to the hand. You can only activate 1 card of this
// name per turn.
#include "families/wind_up.h"

namespace c24920410 {

constexpr Passcode id = 24920410;

static bool condition(const Call&) { return aux::StatChangeDamageStepCondition(); }

static Query doubled(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where(wind_up::IsFaceupMonster);
}

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP, doubled(call));
}

static void return_to_hand(const Call& call) { Duel::SendtoHand(call.Handler(), REASON_EFFECT); }

static void activate(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  Card c = call.Handler();
  step::Give(c, tc, EFFECT_SET_ATTACK_FINAL, tc.GetAttack() * 2);
  step::Give(c, tc, EFFECT_SET_DEFENSE_FINAL, tc.GetDefense() * 2);
  tc.RegisterEffect(Watcher(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
                        .SetCountLimit(1)
                        .SetReset(RESETS_STANDARD_PHASE_END)
                        .SetOperation(return_to_hand));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_WIND_UP}};
}

}  // namespace c24920410
