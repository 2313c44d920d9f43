// When this card, which you controlled, is destroyed by battle and sent to the Graveyard: target 1
// face-up monster your opponent controls; halve its ATK until the end of this turn.
#include "card_script.h"

namespace c24025620 {

constexpr Passcode id = 24025620;

static bool condition(const Call& call) {
  return aux::SentToGraveByBattle(call) && call.Handler().IsPreviousControler(call.tp);
}

static bool target(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup);
  return step::TargetIfAny(call, CATEGORY_NONE, HINTMSG_FACEUP, monsters);
}

static void operation(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) {
    step::Give(call.Handler(), tc, EFFECT_SET_ATTACK_FINAL, Half(tc.GetAttack()),
               RESETS_STANDARD_PHASE_END);
  }
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24025620
