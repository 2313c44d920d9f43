// Activate only while an X-Saber monster is face-up on the field. Target 2 X-Saber cards in either
// Graveyard; Special Summon both to your field.
#include "families/x_saber.h"

namespace c13504844 {

constexpr Passcode id = 13504844;

static bool condition(const Call&) {
  return Duel::IsExistingMatchingCard(Both(LOCATION_MZONE).Where(x_saber::IsFaceupMonster));
}

static Query revived(const Call& call) {
  return Both(LOCATION_GRAVE).Where(x_saber::Is).Where(step::Summonable(call));
}

static bool target(const Call& call) {
  if (call.IsProbe()) return step::CanTargetWithRoom(call, revived(call), 2);
  Group targets = step::Target(call.tp, HINTMSG_SPSUMMON, revived(call), 2, 2);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(targets));
  return true;
}

// Both or neither.
static void activate(const Call& call) {
  Group targets = step::TargetsWithRoom(call);
  if (targets.size() < 2) return;
  Duel::SpecialSummon(targets, call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_X_SABER}};
}

}  // namespace c13504844
