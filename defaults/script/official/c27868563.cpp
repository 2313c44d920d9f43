// During the Main Phase (Quick Effect): you can detach 1 material from a monster on the field;
// Special Summon this card from your hand or Graveyard. Then, until the end of your next turn, you
// cannot Special Summon a card of this name.
#include "card_script.h"
#include "families/goblin.h"

namespace c27868563 {

constexpr Passcode id = 27868563;

static bool condition(const Call&) { return Duel::IsMainPhase(); }

static bool target(const Call& call) {
  if (call.IsProbe() && call.Handler().IsStatus(STATUS_CHAINING)) return false;
  return goblin::DetachSummonTarget(call);
}

static void operation(const Call& call) {
  goblin::DetachSummonOperation(call);
  PlayerEffect(call.Handler(), EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
      .AddProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetDescription(aux::Stringid(id, 1))
      .SetTarget([](Effect, Card c) { return c.IsCode(id); })
      .SetReset(RESET_PHASE | PHASE_END, 2)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_HAND | LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMINGS_CHECK_MONSTER)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27868563
