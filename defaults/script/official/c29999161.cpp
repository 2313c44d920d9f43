// Target 1 Level 4 or lower Wind-Up monster you control; return it to the hand, then you can
// Special Summon 1 Wind-Up monster of the same Level from your hand.
#include "families/wind_up.h"

namespace c29999161 {

constexpr Passcode id = 29999161;

static Query returned(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return wind_up::IsFaceupMonster(c) && c.IsLevelBelow(4) && c.IsAbleToHand();
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) return step::CanTarget(call, returned(call));
  Group target = step::Target(call.tp, HINTMSG_RTOHAND, returned(call));
  Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(target));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_HAND));
  return true;
}

static void activate(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc || Duel::SendtoHand(tc, REASON_EFFECT) == 0 || !tc.IsLocation(LOCATION_HAND)) return;
  Duel::ShuffleHand(tc.GetControler());
  int level = tc.GetLevel();
  step::SummonOne(call, Own(call.tp, LOCATION_HAND).Where([level](Card c) {
    return c.IsMonster() && wind_up::Is(c) && c.IsLevel(level);
  }));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_WIND_UP}};
}

}  // namespace c29999161
