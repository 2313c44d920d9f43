// Target 1 face-up 21844576 you control: this turn it can attack as often as you control monsters,
// though not directly, and your other monsters cannot attack.
#include "card_script.h"

namespace c19394153 {

constexpr Passcode id = 19394153;
constexpr Passcode kAttacker = 21844576;

static bool target(const Call& call) {
  Query attackers = Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsCode(kAttacker);
  });
  if (call.IsProbe()) return step::CanTarget(call, attackers);
  step::SwearOnlyAttacker(call, step::Target(call.tp, HINTMSG_FACEUP, attackers).GetFirst());
  return true;
}

static void activate(const Call& call) {
  Card tc = step::FaceupTarget(call);
  int monsters = Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE);
  if (!tc || monsters <= 1) return;
  step::Give(call.Handler(), tc, EFFECT_EXTRA_ATTACK, monsters - 1, RESETS_STANDARD_PHASE_END);
  step::ForbidDirectAttack(call.Handler(), tc);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(Duel::IsAbleToEnterBP)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kAttacker}}; }

}  // namespace c19394153
