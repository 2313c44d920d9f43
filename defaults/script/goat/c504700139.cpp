// At the start of damage calculation, if this card battles a Warrior monster: this card gains 2000
// ATK and DEF during that damage calculation only.
#include "card_script.h"

namespace c504700139 {

constexpr Passcode id = 504700139;
constexpr int kGain = 2000;

static bool condition(const Call& call) {
  Card opponent = call.Handler().GetBattleTarget();
  return opponent && opponent.IsRace(RACE_WARRIOR);
}

static void operation(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  step::Give(c, c, EFFECT_UPDATE_ATTACK, kGain, RESET_PHASE | PHASE_DAMAGE_CAL);
  step::Give(c, c, EFFECT_UPDATE_DEFENSE, kGain, RESET_PHASE | PHASE_DAMAGE_CAL);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_PRE_DAMAGE_CALCULATE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_DEFCHANGE)
      .SetCondition(condition)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700139
