// Target a monster the opponent controls: the opponent cannot Tribute it or use it as Synchro
// Material.
#include "card_script.h"

namespace c12863633 {

// Places two separate restrictions on one targeted monster, both registered at resolution and only
// if the target is still related to the effect.
constexpr Passcode id = 12863633;

static bool target(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE);
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_TARGET, monsters);
}

static bool synlimit(Effect e, Card synchro) {
  // Matches only a Synchro Monster controlled by the labelled player; a null one gives false.
  return synchro && synchro.IsControler(e.GetLabel<Player>());
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  // Registered on the target itself, so GetHandler in the filter is that monster. Masking out
  // RESET_TURN_SET keeps the lock when it is turned face-down.
  FieldEffect(call.Handler(), LOCATION_MZONE, EFFECT_CANNOT_RELEASE)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetAbsoluteRange(call.tp, Side::Opponent)
      .SetTarget([](Effect e, Card tribute) { return tribute == e.GetHandler(); })
      .SetReset(RESET_EVENT | (RESETS_STANDARD & ~RESET_TURN_SET))
      .RegisterOn(tc);
  // The label hands the opponent to synlimit.
  step::Give(call.Handler(), tc, EFFECT_CANNOT_BE_SYNCHRO_MATERIAL, synlimit)
      .SetLabel(call.Opponent());
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12863633
