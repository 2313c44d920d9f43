// You can discard this card to the GY, then target 1 card in your opponent's GY (quick effect);
// banish it.
#include "card_script.h"

namespace c24508238 {

constexpr Passcode id = 24508238;

static bool target(const Call& call) {
  Query cards = Own(call.Opponent(), LOCATION_GRAVE).Where(&Card::IsAbleToRemove);
  return step::TargetAndDeclareForPlayer(call, CATEGORY_REMOVE, HINTMSG_REMOVE, cards);
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCost(Cost::SelfDiscardToGrave)
      .SetTarget(target)
      .SetOperation(step::BanishTargets)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24508238
