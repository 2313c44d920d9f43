// The ATK of each face-up Machine you control becomes twice its current ATK. In the End Phase of
// this turn, destroy those monsters.
#include "families/goat_side_statistics.h"

namespace c504700037 {

// Picks the player's face-up Machines at resolution, sets each one's ATK to double, and flags them
// with a shared label that goes, with the group, to the End Phase destruction helper.
constexpr Passcode id = 504700037;

static bool is_machine(Card c) { return c.IsFaceup() && c.IsRace(RACE_MACHINE); }

static Query affected(const Call& call) { return Own(call.tp, LOCATION_MZONE).Where(is_machine); }

// Immunity counts only here, at resolution: target() accepts a Machine that is immune, and
// activate() then passes it over.
static bool filter2(Effect e, Card c) { return is_machine(c) && !c.IsImmuneToEffect(e); }

static bool target(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(affected(call));
}

static void activate(const Call& call) {
  Card c = call.Handler();
  Group machines = Duel::GetMatchingGroup(
      Own(call.tp, LOCATION_MZONE).Where([e = call.e](Card m) { return filter2(e, m); }));
  int fid = c.GetFieldID();
  for (Card monster : machines) {
    // Doubles the ATK read at this moment, earlier boosts included: 1600 raised to 2100 becomes
    // 4200.
    step::Give(c, monster, EFFECT_SET_ATTACK_FINAL, monster.GetAttack() * 2,
               RESETS_STANDARD_PHASE_END);
    // Shares the ATK change's reset, so the mark and the doubled value lapse on the same terms.
    monster.RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END, {.label = fid});
  }
  goat::DestroyMarkedInEndPhase(c, call.tp, id, machines, fid, RESET_PHASE | PHASE_END);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_DAMAGE_CAL)
      .SetHintTiming(TIMING_DAMAGE_CAL)
      .SetCondition(aux::StatChangeDamageStepCondition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700037
