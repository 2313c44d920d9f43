// Activate only if the only face-up monsters on the field are exactly 2 Meklord monsters, during
// Main Phase 1. You cannot conduct your Battle Phase the turn you activate this card. Draw 2 cards.
#include "families/meklord.h"

namespace c12986778 {

constexpr Passcode id = 12986778;

static bool condition(const Call&) {
  Group faceup = Duel::GetMatchingGroup(Both(LOCATION_MZONE).Where(&Card::IsFaceup));
  return faceup.size() == 2 && faceup.IsExists(meklord::IsMonster, 2);
}

static bool cost(const Call& call) {
  if (call.IsProbe()) return Duel::IsPhase(PHASE_MAIN1);
  step::LockPlayer(call, EFFECT_CANNOT_BP, STRING_NONE, EFFECT_FLAG_OATH);
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 1));
  return true;
}

static void initial_effect(Card c) {
  Activation(c).Does(action::Draw(2)).SetCondition(condition).SetCost(cost).Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MEKLORD}};
}

}  // namespace c12986778
