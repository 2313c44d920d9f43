// Send 1 Blackwing monster from your hand to the Graveyard, then target 1 Normal Trap of another
// name in the opponent's Graveyard: this effect becomes that of its activation.
#include "families/blackwing.h"

namespace c22628574 {

constexpr Passcode id = 22628574;

// Kept on the link, because the copied effect may use this effect's labels for itself.
struct Copied {
  std::optional<Call> activation;
};

static bool copyable(Card c) {
  return c.IsNormalTrap() && !c.IsCode(id) && c.CheckActivateEffect({.ignore_cost = true});
}

static bool target(const Call& call) {
  if (call.chkc) {
    std::optional<Call> copied = call.e.GetChainData<Copied>().activation;
    if (!copied) return false;
    Call test = copied->With(call.e).AsProbe();
    test.chkc = call.chkc;
    return static_cast<bool>(copied->e.GetTarget()(test));
  }
  Query traps = Opposing(call.tp, LOCATION_GRAVE).Where(copyable);
  if (call.IsProbe()) return Duel::IsExistingTarget(traps);
  call.e.SetProperty(EFFECT_FLAG_CARD_TARGET);
  Card trap = step::Target(call.tp, aux::Stringid(id, 0), traps).GetFirst();
  if (!trap) return true;  // the cost took away what the Trap needs
  std::optional<Call> copied = trap.CheckActivateEffect({.ignore_cost = true, .copy_event = true});
  call.e.GetChainData<Copied>().activation = copied;
  Duel::ClearTargetCard();
  if (!copied) return true;
  call.e.SetProperty(copied->e.GetProperty(), copied->e.GetProperty2());
  copied->e.GetTarget()(copied->With(call.e));
  Duel::ClearOperationInfo();
  return true;
}

static void activate(const Call& call) {
  std::optional<Call> copied = call.e.GetChainData<Copied>().activation;
  if (copied) copied->e.GetOperation()(copied->With(call.e));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetHintTiming(TIMING_DRAW_PHASE | TIMINGS_CHECK_MONSTER_E,
                     TIMING_DRAW_PHASE | TIMINGS_CHECK_MONSTER_E)
      .SetCost(Cost::ToGrave(Yours(LOCATION_HAND, blackwing::IsMonster)))
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_BLACKWING}};
}

}  // namespace c22628574
