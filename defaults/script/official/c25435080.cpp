// Tribute 1 Blackwing monster, then target 1 Synchro Monster you control: it gains the Tributed
// monster's ATK until the end of the turn.
#include "families/blackwing.h"

namespace c25435080 {

constexpr Passcode id = 25435080;
constexpr int kCostAsked = 1;  // not Cost::kCostMark, which the ATK left in the label could equal

// The target pays the Tribute.
static bool cost(const Call& call) {
  call.e.SetLabel(kCostAsked);
  return true;
}

static bool target(const Call& call) {
  Query synchros = Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsType(TYPE_SYNCHRO);
  });
  if (call.chkc) return synchros.Matches(call.chkc);
  TributeOptions tributes = {.filter = [&](Card c) {
    return blackwing::IsMember(c) && Duel::IsExistingTarget(synchros.Except(c));
  }};
  if (call.IsProbe()) {
    if (call.e.GetLabel() != kCostAsked) return false;
    call.e.SetLabel(0);
    return Duel::CheckReleaseGroupCost(call.tp, tributes);
  }
  Card tribute = step::Found(Duel::SelectReleaseGroupCost(call.tp, tributes).GetFirst());
  call.e.SetLabel(tribute.GetAttack());
  Duel::Release(tribute, REASON_COST);
  step::Target(call.tp, HINTMSG_FACEUP, synchros);
  return true;
}

static void activate(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) {
    step::Give(call.Handler(), tc, EFFECT_UPDATE_ATTACK, call.e.GetLabel(),
               RESETS_STANDARD_PHASE_END);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP)
      .SetCondition(aux::StatChangeDamageStepCondition)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_BLACKWING}};
}

}  // namespace c25435080
