// Once per turn by name: you can Tribute this card, then target 1 face-up card of the counter
// holder's name you control; place 3 counters on it. You can banish this card from your Graveyard;
// this turn, you can Normal Summon 1 Yosenju monster in addition to your Normal Summon.
#include "families/yosenju.h"

namespace c23740893 {

constexpr Passcode id = 23740893;
constexpr Passcode kHolder = 27918963;

static bool ctrtg(const Call& call) {
  Query holders = Own(call.tp, LOCATION_ONFIELD).Where([](Card c) {
    return c.IsFaceup() && c.IsCode(kHolder) && c.IsCanAddCounter(yosenju::kCounter, 3);
  });
  if (call.chkc) return holders.Matches(call.chkc);
  if (call.IsProbe()) return Duel::IsExistingTarget(holders);
  step::Target(call.tp, aux::Stringid(id, 0), holders);
  Duel::SetOperationInfo(CATEGORY_COUNTER, {.count = 3, .param = yosenju::kCounter});
  return true;
}

static void ctrop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (tc) tc.AddCounter(yosenju::kCounter, 3);
}

static bool sumcon(const Call& call) { return Duel::IsPlayerCanAdditionalSummon(call.tp); }

static bool sumtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsPlayerCanSummon(call.tp);
  return true;
}

static void sumop(const Call& call) {
  if (Duel::HasFlagEffect(call.tp, id)) return;
  FieldEffect(call.Handler(), EFFECT_EXTRA_SUMMON_COUNT)
      .SetDescription(aux::Stringid(id, 2))
      .SetTargetRange(LOCATION_HAND, LOCATION_NONE)
      .SetTarget(aux::TargetBoolFunction(yosenju::Is))
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  Duel::RegisterFlagEffect(call.tp, id, RESET_PHASE | PHASE_END);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_COUNTER)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfTribute)
      .SetTarget(ctrtg)
      .SetOperation(ctrop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(sumcon)
      .SetCost(Cost::SelfBanish)
      .SetTarget(sumtg)
      .SetOperation(sumop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kHolder},
          .listed_series = {SET_YOSENJU},
          .counter_place_list = {yosenju::kCounter}};
}

}  // namespace c23740893
