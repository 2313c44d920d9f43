// Activate only during the Standby Phase. Change the battle positions of all monsters on the field
// (face-down Defense Position monsters are turned face-up Attack Position); no monster's battle
// position can be changed for the rest of this turn. You can activate this Set card during your
// Standby Phase.
#include "card_script.h"

namespace c12470447 {

constexpr Passcode id = 12470447;

static Group changeable() {
  return Duel::GetMatchingGroup(Both(LOCATION_MZONE).Where(&Card::IsCanChangePosition));
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(Both(LOCATION_MZONE).Where(&Card::IsCanChangePosition));
  }
  Group monsters = changeable();
  Duel::SetOperationInfo(CATEGORY_POSITION, TheCards(monsters));
  return true;
}

static void activate(const Call& call) {
  if (Group monsters = changeable(); !monsters.empty()) {
    step::ChangeBattlePosition(monsters);
  }
  FieldEffect(call.Handler(), EFFECT_CANNOT_CHANGE_POSITION)
      .SetProperty(EFFECT_FLAG_SET_AVAILABLE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static bool quickcon(Effect e) {
  Card c = e.GetHandler();
  return Duel::IsTurnPlayer(c.GetControler()) && c.IsLocation(LOCATION_SZONE) &&
         Duel::IsPhase(PHASE_STANDBY) && Duel::GetCurrentChain() == 0;
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_POSITION)
      .SetHintTiming(TIMING_STANDBY_PHASE)
      .SetCondition([](const Call&) { return Duel::IsPhase(PHASE_STANDBY); })
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
  SingleEffect(c, EFFECT_BECOME_QUICK)
      .WhileIn(LOCATION_SZONE)
      .AddProperty(EFFECT_FLAG_UNCOPYABLE | EFFECT_FLAG_CANNOT_DISABLE)
      .SetCondition(quickcon)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12470447
