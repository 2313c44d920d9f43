// Change all monsters your opponent controls to face-down Defense Position. Your opponent's
// monsters cannot change their battle positions. Destroy this card during your second Standby
// Phase after its activation.
#include "families/upkeep_and_enforcers.h"

namespace c12923641 {

constexpr Passcode id = 12923641;

static Query settable(Player tp) { return Opposing(tp, LOCATION_MZONE).Where(&Card::IsCanTurnSet); }

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  upkeep_and_enforcers::StartCountdown(call);
  Group monsters = Duel::GetMatchingGroup(settable(call.tp));
  Duel::SetOperationInfo(CATEGORY_POSITION, {.cards = monsters,
                                             .count = static_cast<int>(monsters.size()),
                                             .player = call.tp,
                                             .param = POS_FACEDOWN_DEFENSE});
  return true;
}

static void activate(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Duel::ChangePosition(Duel::GetMatchingGroup(settable(call.tp)), POS_FACEDOWN_DEFENSE);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_POSITION | CATEGORY_SET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
  FieldEffect(c, LOCATION_SZONE, EFFECT_CANNOT_CHANGE_POSITION)
      .SetProperty(EFFECT_FLAG_SET_AVAILABLE)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12923641
