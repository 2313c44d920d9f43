// If your Life Points are at least 2000 below your opponent's: target 2 Level 8 "Gimmick Puppet"
// monsters in your Graveyard; Special Summon them. You cannot conduct your Battle Phase the turn
// you activate this, nor activate it in Main Phase 2. You can activate only 1 per turn.
#include "families/gimmick_puppet.h"

namespace c1969506 {

constexpr Passcode id = 1969506;

static bool condition(const Call& call) {
  return Duel::GetLP(call.tp) <= Duel::GetLP(call.Opponent()) - 2000;
}

static bool cost(const Call& call) {
  if (call.IsProbe()) return Duel::GetCurrentPhase() != PHASE_MAIN2;
  step::LockPlayer(call, EFFECT_CANNOT_BP, aux::Stringid(id, 1));
  return true;
}

static bool target(const Call& call) {
  Query puppets = Own(call.tp, LOCATION_GRAVE)
                      .Where(gimmick_puppet::IsLevel8Puppet)
                      .Where(step::Summonable(call));
  if (call.chkc) return step::CanTarget(call, puppets);
  if (call.IsProbe()) {
    return !step::IsOneAtATime(call.tp) && Duel::GetLocationCount(call.tp, LOCATION_MZONE) > 1 &&
           step::CanTarget(call, puppets, 2);
  }
  return step::TargetAndDeclare(call, CATEGORY_SPECIAL_SUMMON, HINTMSG_SPSUMMON, puppets, 2);
}

static void activate(const Call& call) {
  int ft = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  if (ft <= 0) return;
  Group targets = Duel::GetTargetCards(call.e);
  if (targets.empty() || (targets.size() > 1 && step::IsOneAtATime(call.tp))) return;
  if (ft >= static_cast<int>(targets.size())) {
    Duel::SpecialSummon(targets, call.tp);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition(condition)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GIMMICK_PUPPET}};
}

}  // namespace c1969506
