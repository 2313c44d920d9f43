// The face-up monsters you control become Dragons until the end of the turn.
#include "card_script.h"

namespace c2833249 {

constexpr Passcode id = 2833249;

static Query monsters(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup);
}

static bool target(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(monsters(call));
}

static void activate(const Call& call) {
  for (Card monster : Duel::GetMatchingGroup(monsters(call))) {
    step::Give(call.Handler(), monster, EFFECT_CHANGE_RACE, RACE_DRAGON, RESETS_STANDARD_PHASE_END);
  }
}

static void initial_effect(Card c) {
  Activation(c).SetTarget(target).SetOperation(activate).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2833249
