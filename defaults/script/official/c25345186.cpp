// Activate only in Main Phase 1. At the end of this turn's Battle Phase, destroy all monsters that
// battled.
#include <memory>

#include "card_script.h"

namespace c25345186 {

constexpr Passcode id = 25345186;

static bool condition() { return Duel::IsPhase(PHASE_MAIN1); }

static void markop() {
  for (Card monster : {Duel::GetAttacker(), Duel::GetAttackTarget()}) {
    if (monster) monster.RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END);
  }
}

static bool desfilter(Card c) { return c.HasFlagEffect(id); }

static void desop() {
  Duel::Destroy(Duel::GetMatchingGroup(Both(LOCATION_MZONE).Where(desfilter)), REASON_EFFECT);
}

static void activate(const Call& call) {
  DuelWatcher(call.Handler(), EVENT_BATTLED)
      .SetOperation(markop)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  // A Battle Phase cut short without its closing step raises no end of its own: the first phase
  // after one that was entered stands for it.
  auto done = std::make_shared<bool>(false);
  auto watch = [&](EventCode code, bool late) {
    DuelWatcher(call.Handler(), code)
        .SetCountLimit(1)
        .SetCondition([done, late] {
          return !*done && (!late || Duel::GetActivityCount(Duel::GetTurnPlayer(),
                                                            ACTIVITY_BATTLE_PHASE) > 0);
        })
        .SetOperation([done] {
          *done = true;
          desop();
        })
        .SetReset(RESET_PHASE | PHASE_END)
        .RegisterFor(call.tp);
  };
  watch(EVENT_PHASE + PHASE_BATTLE, false);
  for (Phase next : {PHASE_MAIN2, PHASE_END}) watch(EVENT_PHASE_START + next, true);
}

static void initial_effect(Card c) {
  Activation(c).SetCondition(condition).SetOperation(activate).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25345186
