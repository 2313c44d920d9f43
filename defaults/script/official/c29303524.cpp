// You can Normal Summon or Set this card without Tributing; its original ATK becomes 1500. Once per
// turn by name, in a Main Phase (Quick Effect): target 1 of the opponent's monsters whose ATK is at
// most this card's; return this card to the hand, and if you do, take control of that monster until
// the End Phase.
#include "card_script.h"

namespace c29303524 {

constexpr Passcode id = 29303524;

static void ntop(const Call& call) {
  ArrivalEffect(call.c, EFFECT_SET_BASE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(1500).Register();
}

static bool cttg(const Call& call) {
  Card self = call.Handler();
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where([self](Card c) {
    return c.IsFaceup() && c.IsAttackBelow(self.GetAttack()) && c.IsControlerCanBeChanged();
  });
  if (call.IsProbe()) return step::CanTarget(call, monsters) && (call.chkc || self.IsAbleToHand());
  step::TargetAndDeclare(call, CATEGORY_CONTROL, HINTMSG_CONTROL, monsters);
  return step::DeclareSelf(call, CATEGORY_TOHAND, PLAYER_0);
}

static void ctop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || !Duel::SendtoHand(c, REASON_EFFECT)) return;
  if (Card tc = step::RelatedTarget(call)) Duel::GetControl(tc, call.tp, {.until = PHASE_END});
}

static void initial_effect(Card c) {
  NoTributeProcedure(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_NONE)
      .SetOperation(ntop)
      .RegisterWithClones({EFFECT_SET_PROC});

  Quick(c, LOCATION_MZONE)
      .SetCategory(CATEGORY_TOHAND | CATEGORY_CONTROL)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER | TIMING_MAIN_END)
      .SetCondition([] { return Duel::IsMainPhase(); })
      .SetTarget(cttg)
      .SetOperation(ctop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c29303524
