// All face-up Level 2 or higher monsters lose 2 Levels until the end of the turn. Except in the
// turn in which this card was sent to the Graveyard, banish it from there and target 1 such
// monster: it loses 1 Level until the end of the turn.
#include "card_script.h"

namespace c29795530 {

constexpr Passcode id = 29795530;

static Query monsters() {
  return Both(LOCATION_MZONE).Where([](Card c) { return c.IsFaceup() && c.IsLevelAbove(2); });
}

static bool target(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(monsters());
}

static void activate(const Call& call) {
  for (Card monster : Duel::GetMatchingGroup(monsters())) {
    step::Give(call.Handler(), monster, EFFECT_UPDATE_LEVEL, -2, RESETS_STANDARD_PHASE_END);
  }
}

static bool lvtg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_TARGET, monsters());
}

static void lvop(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) {
    step::Give(call.Handler(), tc, EFFECT_UPDATE_LEVEL, -1, RESETS_STANDARD_PHASE_END);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER)
      .SetCondition(aux::exccon)
      .SetCost(Cost::SelfBanish)
      .SetTarget(lvtg)
      .SetOperation(lvop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c29795530
