// Double the ATK of the face-up Machines you control until the end of the turn; destroy them in the
// End Phase.
#include "families/statistic_changes.h"

namespace c23171610 {

constexpr Passcode id = 23171610;

static Query machines(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsRace(RACE_MACHINE);
  });
}

static bool target(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(machines(call));
}

static void desop(const Group& doubled, const Call&) { Duel::Destroy(doubled, REASON_EFFECT); }

static void activate(const Call& call) {
  Group doubled = Duel::GetMatchingGroup(machines(call)).Remove([&](Card c) {
    return c.IsImmuneToEffect(call.e);
  });
  for (Card machine : doubled)
    statistic_changes::Change(call, machine, EFFECT_SET_ATTACK_FINAL, machine.GetAttack() * 2);
  aux::DelayedOperation(doubled, call, {.phase = PHASE_END, .flag = id, .operation = desop});
}

static void initial_effect(Card c) {
  statistic_changes::CombatActivation(c)
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23171610
