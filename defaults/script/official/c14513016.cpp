// You can Special Summon this card only once per turn. When this card is Normal Summoned: during
// this turn you can Normal Summon 1 Ritual Beast monster in addition to your Normal Summon or Set
// (you can only gain this effect once per turn).
#include "families/ritual_beast.h"

namespace c14513016 {

constexpr Passcode id = 14513016;

static void operation(const Call& call) {
  Player p = call.Handler().GetControler();
  if (Duel::HasFlagEffect(p, id)) return;
  FieldEffect(call.Handler(), EFFECT_EXTRA_SUMMON_COUNT)
      .SetDescription(aux::Stringid(id, 0))
      .SetTargetRange(LOCATION_HAND | LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(aux::TargetBoolFunction(ritual_beast::Is))
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(p);
  Duel::RegisterFlagEffect(p, id, RESET_PHASE | PHASE_END);
}

static void initial_effect(Card c) {
  c.SetSPSummonOnce(id);
  Watcher(c, EVENT_SUMMON_SUCCESS).SetOperation(operation).Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_RITUAL_BEAST}};
}

}  // namespace c14513016
