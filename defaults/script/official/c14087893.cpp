// Target a face-up monster: change it to face-down Defense Position.
#include "card_script.h"

namespace c14087893 {

// Works in two steps joined by the chain: target picks the monster at activation and declares the
// position change, and activate fetches that same monster at resolution to turn it face-down.
constexpr Passcode id = 14087893;

static bool target(const Call& call) {
  Query monsters = Both(LOCATION_MZONE).Where(&Card::IsCanTurnSet);
  // A probe only asks whether a legal target exists, so it returns before the selection and the
  // declaration below.
  if (call.IsProbe()) return step::CanTarget(call, monsters);
  Group chosen = step::Target(call.tp, HINTMSG_TARGET, monsters);
  Duel::SetOperationInfo(
      CATEGORY_POSITION,
      {.cards = chosen, .count = 1, .player = call.tp, .param = POS_FACEDOWN_DEFENSE});
  return true;
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  // The target may have gone by resolution, and then nothing changes.
  if (tc && tc.IsMonster()) Duel::ChangePosition(tc, POS_FACEDOWN_DEFENSE);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_POSITION | CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_END_PHASE, TIMING_STANDBY_PHASE | TIMING_MAIN_END |
                                           TIMING_BATTLE_START | TIMING_BATTLE_PHASE |
                                           TIMINGS_CHECK_MONSTER_E)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14087893
