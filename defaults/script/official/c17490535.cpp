// When a Reptile monster you control is destroyed by battle while it is attacked: take control of
// the monster that destroyed it. It becomes a Reptile.
#include "card_script.h"

namespace c17490535 {

constexpr Passcode id = 17490535;

static bool condition(const Call& call) {
  if (call.eg.size() != 1) return false;
  Card tc = call.eg.GetFirst();
  return tc.IsPreviousControler(call.tp) && tc.IsRace(RACE_REPTILE) &&
         (tc.GetPreviousRaceOnField() & RACE_REPTILE) && tc == Duel::GetAttackTarget() &&
         tc.IsLocation(LOCATION_GRAVE) && tc.IsReason(REASON_BATTLE);
}

static bool target(const Call& call) {
  Card rc = call.eg.GetFirst().GetReasonCard();
  if (call.IsProbe()) {
    return rc && rc.IsControler(call.Opponent()) && rc.IsRelateToBattle() &&
           rc.IsControlerCanBeChanged();
  }
  Duel::SetTargetCard(rc);
  Duel::SetOperationInfo(CATEGORY_CONTROL, TheCards(rc));
  return true;
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::GetControl(tc, call.tp) == 0) return;
  // Becoming a Reptile goes with the control: a monster taken face-down becomes one too, and it
  // stays one as long as it is kept, through a turn face-down.
  step::Give(call.Handler(), tc, EFFECT_CHANGE_RACE, RACE_REPTILE,
             RESET_EVENT | (RESETS_STANDARD & ~RESET_TURN_SET));
}

static void initial_effect(Card c) {
  Activation(c, EVENT_BATTLE_DESTROYED)
      .SetCategory(CATEGORY_CONTROL)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17490535
