// When a Reptile monster you control is destroyed by battle while it is attacked: take control of
// the monster that destroyed it. It becomes a Reptile.
#include "card_script.h"

namespace c17490535 {

constexpr Passcode id = 17490535;

// The monster that destroyed the Reptile is kept with its field id as the battle ends: the Reptile
// may move on before this card is activated, and then names it no more.
static bool condition(const Call& call) {
  if (call.eg.size() != 1) return false;
  Card tc = call.eg.GetFirst();
  if (!tc.IsPreviousControler(call.tp) || !tc.IsRace(RACE_REPTILE) ||
      !(tc.GetPreviousRaceOnField() & RACE_REPTILE) || tc != Duel::GetAttackTarget() ||
      !tc.IsLocation(LOCATION_GRAVE) || !tc.IsReason(REASON_BATTLE)) {
    return false;
  }
  step::Keep(call.e, tc.GetReasonCard());
  return true;
}

static bool target(const Call& call) {
  Card rc = step::StillKept(call.e);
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
  // Becoming a Reptile is no price of the control: a turn face-down ends it, so that a monster
  // taken face-down is taken all the same and stays what it was.
  if (tc.IsFaceup()) step::Give(call.Handler(), tc, EFFECT_CHANGE_RACE, RACE_REPTILE);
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
