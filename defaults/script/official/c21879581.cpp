// Tribute 1 Synchro monster: you take no damage until the end of the next turn.
#include "card_script.h"

namespace c21879581 {

constexpr Passcode id = 21879581;

static void activate(const Call& call) {
  Effect no_damage = PlayerEffect(call.Handler(), EFFECT_CHANGE_DAMAGE, Side::You)
                         .SetValue(0)
                         .SetReset(RESET_PHASE | PHASE_END, 2)
                         .RegisterFor(call.tp);
  no_damage.Clone().SetCode(EFFECT_NO_EFFECT_DAMAGE).RegisterFor(call.tp);
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 1), {.reset_count = 2});
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCost(Cost::Tribute(1, [](Card monster) { return monster.IsType(TYPE_SYNCHRO); }))
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21879581
