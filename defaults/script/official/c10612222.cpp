// You can activate a card of this name only once per turn. If you control no monsters: reveal 1 or
// 2 Yosenju monsters with different names in your hand, then target that many face-up cards your
// opponent controls; return them to the hand.
#include "families/yosenju.h"

namespace c10612222 {

constexpr Passcode id = 10612222;

static bool condition(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE) == 0;
}

static Query returned(const Call& call) {
  return Opposing(call.tp, LOCATION_ONFIELD).Where([e = call.e](Card c) {
    return c.IsFaceup() && c.IsAbleToHand() && c.IsCanBeEffectTarget(e);
  });
}

static Group pool(Player tp) {
  return Duel::GetMatchingGroup(Own(tp, LOCATION_HAND).Where([](Card c) {
    return c.IsMonster() && yosenju::Is(c) && !c.IsPublic();
  }));
}

static Pick shown(int most) {
  return {.min = 1, .max = std::min(2, most), .check = aux::dncheck, .hint = HINTMSG_CONFIRM};
}

static bool target(const Call& call) {
  if (call.chkc) return returned(call).Matches(call.chkc);
  int targets = Duel::GetMatchingGroupCount(returned(call));
  if (call.IsProbe()) return targets > 0 && aux::CanSelectGroup(pool(call.tp), shown(targets));
  Group revealed = aux::SelectUnselectGroup(call.tp, pool(call.tp), shown(targets));
  Duel::ConfirmCards(call.Opponent(), revealed);
  Duel::ShuffleHand(call.tp);
  step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_RTOHAND, returned(call), revealed.size());
  return true;
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER | TIMING_END_PHASE)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(step::SendTargetsToHand)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_YOSENJU}};
}

}  // namespace c10612222
