// In each of your Standby Phases: gain Life Points equal to half of each Life Point cost you paid
// during your previous turn, one gain per cost, in the order they were paid.
#include "card_script.h"

namespace c14318794 {

constexpr Passcode id = 14318794;

// Half of each cost, rounded up: of each player's current turn (0 and 1) and of their last one (2
// and 3).
struct Costs {
  std::vector<int> paid[4];
};

static void checkop(const Call& call) {
  if (Duel::IsTurnPlayer(call.ep))
    Duel::State<Costs>().paid[call.ep.Index()].push_back(Half(call.ev));
}

static void end_of_turn() {
  Costs& costs = Duel::State<Costs>();
  int p = Duel::GetTurnPlayer().Index();
  costs.paid[p + 2] = costs.paid[p];
  costs.paid[p].clear();
}

static bool condition(const Call& call) { return Duel::IsTurnPlayer(call.tp); }

static bool target(const Call& call) {
  const std::vector<int>& last = Duel::State<Costs>().paid[call.tp.Index() + 2];
  Card c = call.Handler();
  std::optional<int> used = c.GetFlagEffectLabel(id);
  if (call.IsProbe()) {
    return !last.empty() && (!used || static_cast<int>(last.size()) >= *used + 1);
  }
  int amount = 0;
  if (!used) {
    amount = last[0];
    c.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_STANDBY,
                         {.label = 1});
  } else {
    amount = last[*used];
    c.SetFlagEffectLabel(id, *used + 1);
  }
  return step::AimAtPlayer(CATEGORY_RECOVER, call.tp, amount);
}

static void operation(const Call& call) {
  if (step::RelatedSelf(call)) step::RecoverTargetPlayer();
}

static void initial_effect(Card c) {
  aux::GlobalCheck(id, [c] {
    Duel::State<Costs>() = {};
    DuelWatcher(c, EVENT_PAY_LPCOST).SetOperation(checkop).RegisterFor(PLAYER_0);
    aux::AddValuesReset(end_of_turn);
  });

  Activation(c).SetHintTiming(TIMING_STANDBY_PHASE).Register();

  ForcedTrigger(c, LOCATION_SZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_RECOVER)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14318794
