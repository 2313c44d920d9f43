// Change all monsters your opponent controls to face-down Defense Position; a monster that cannot
// be face-down becomes face-up Defense Position. They cannot change their battle positions while
// this card stays. Destroy this card during your second Standby Phase after its activation.
#include "card_script.h"

namespace c504700018 {

constexpr Passcode id = 504700018;

// A Standby Phase of the player's, other than the one it was activated in (the label).
static bool counts(const Call& call) {
  return Duel::IsTurnPlayer(call.tp) && Duel::GetTurnCount() != call.e.GetLabel();
}

static void count_standby(const Call& call) {
  Card c = call.Handler();
  c.SetTurnCounter(c.GetTurnCounter() + 1);
  if (c.GetTurnCounter() == 2) Duel::Destroy(c, REASON_RULE);
}

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Card c = call.Handler();
  c.SetTurnCounter(0);
  Duel::SetOperationInfo(CATEGORY_POSITION,
                         TheCards(Duel::GetMatchingGroup(
                             Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsCanTurnSet))));
  // Activated in the player's Standby Phase, it leaves that one out: it wears the reset too.
  bool in_own_standby = Duel::IsTurnPlayer(call.tp) && Duel::IsPhase(PHASE_STANDBY);
  Watcher(c, LOCATION_SZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCountLimit(1)
      .SetLabel(in_own_standby ? Duel::GetTurnCount() : 0)
      .SetCondition(counts)
      .SetOperation(count_standby)
      .SetReset(RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_STANDBY | RESET_SELF_TURN,
                in_own_standby ? 3 : 2)
      .Register();
  return true;
}

static void activate(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Duel::ChangePosition(Duel::GetFieldGroup(call.tp, LOCATION_NONE, LOCATION_MZONE),
                       POS_FACEDOWN_DEFENSE);
}

static void initial_effect(Card c) {
  Activation(c).SetCategory(CATEGORY_POSITION).SetTarget(target).SetOperation(activate).Register();
  FieldEffect(c, LOCATION_SZONE, EFFECT_CANNOT_CHANGE_POSITION)
      .SetProperty(EFFECT_FLAG_SET_AVAILABLE)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700018
