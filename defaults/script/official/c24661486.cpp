// Discard a card, then target a face-up monster: place a counter on it. This card gains 300 ATK for
// each such counter on the field.
#include "card_script.h"

namespace c24661486 {

constexpr Passcode id = 24661486;
constexpr CounterKind kCounter{0x1015};

static bool takes_counter(Card c) { return c.IsCanAddCounter(kCounter, 1); }

static bool target(const Call& call) {
  if (call.chkc) return takes_counter(call.chkc);
  Query monsters = Both(LOCATION_MZONE).Where(takes_counter);
  if (call.IsProbe()) return Duel::IsExistingTarget(monsters);
  step::Target(call.tp, HINTMSG_FACEUP, monsters);
  Duel::SetOperationInfo(CATEGORY_COUNTER, {.count = 1});
  return true;
}

static void operation(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && takes_counter(tc)) tc.AddCounter(kCounter, 1);
}

static int atkval() { return Duel::GetCounter(PLAYER_0, Side::Both, kCounter) * 300; }

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_COUNTER)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(Cost::DiscardOther())
      .SetTarget(target)
      .SetOperation(operation)
      .Register();

  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .counter_list = {kCounter}}; }

}  // namespace c24661486
