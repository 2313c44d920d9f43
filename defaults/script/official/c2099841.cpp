// Until the end of the turn, every face-up monster gains 100 ATK for each monster on the field.
#include "families/statistic_changes.h"

namespace c2099841 {

constexpr Passcode id = 2099841;

static Query faceup_monsters() { return Both(LOCATION_MZONE).Where(&Card::IsFaceup); }

static bool target(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(faceup_monsters());
}

static void activate(const Call& call) {
  int gain = 100 * Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE, LOCATION_MZONE);
  for (Card monster : Duel::GetMatchingGroup(faceup_monsters())) {
    statistic_changes::Change(call, monster, EFFECT_UPDATE_ATTACK, gain);
  }
}

static void initial_effect(Card c) {
  Activation(c).SetCategory(CATEGORY_ATKCHANGE).SetTarget(target).SetOperation(activate).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2099841
