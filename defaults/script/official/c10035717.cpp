// In each of your Standby Phases: you can pay 700 Life Points, then target 1 face-up Machine or
// Warrior you control that has DEF; switch its ATK and DEF until the End Phase of the next turn.
#include "card_script.h"

namespace c10035717 {

constexpr Passcode id = 10035717;

static bool filter(Card c) {
  return c.IsFaceup() && c.IsRace(RACE_MACHINE | RACE_WARRIOR) && c.IsDefenseAbove(0);
}

static bool condition(const Call& call) { return Duel::IsTurnPlayer(call.tp); }

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP,
                                Own(call.tp, LOCATION_MZONE).Where(filter));
}

static void operation(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  int atk = tc.GetAttack();
  int def = tc.GetDefense();
  SingleEffect(c, EFFECT_SET_ATTACK_FINAL)
      .SetValue(def)
      .SetReset(RESETS_STANDARD_PHASE_END, 2)
      .RegisterOn(tc);
  SingleEffect(c, EFFECT_SET_DEFENSE_FINAL)
      .SetValue(atk)
      .SetReset(RESETS_STANDARD_PHASE_END, 2)
      .RegisterOn(tc);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCondition(condition)
      .SetCost(Cost::PayLP(700))
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10035717
