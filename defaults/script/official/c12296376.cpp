// Can attack twice in each Battle Phase. A monster that battles this card cannot change its battle
// position afterwards.
#include "card_script.h"

namespace c12296376 {

constexpr Passcode id = 12296376;

static void operation(const Call& call) {
  Card battled = call.Handler().GetBattleTarget();
  if (!battled) return;
  SingleEffect(call.Handler(), EFFECT_CANNOT_CHANGE_POSITION)
      .SetDescription(aux::SystemString(3313))
      .SetProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(battled);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_EXTRA_ATTACK).SetValue(1).Register();

  Watcher(c, EVENT_BATTLED)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12296376
