// Cannot be Normal Summoned or Set. Must first be Special Summoned (from your hand) to your
// opponent's field by Tributing 2 monsters they control. You cannot Normal Summon or Set the turn
// you Special Summon this card, nor Special Summon it the turn you Normal Summoned. Once per turn,
// during your Standby Phase: take 1000 damage.
#include "card_script.h"

namespace c102380 {

constexpr Passcode id = 102380;

static bool damcon(const Call& call) { return Duel::IsTurnPlayer(call.tp); }

static bool damtg(const Call& call) {
  if (call.IsProbe()) return true;
  return step::AimAtPlayer(CATEGORY_DAMAGE, call.tp, 1000);
}

static void damop(const Call&) { step::DamageTargetPlayer(); }

static bool spcost(Effect, Card, Player tp) {
  return Duel::GetActivityCount(tp, ACTIVITY_NORMALSUMMON) == 0;
}

static void spcop(const Call& call) {
  for (Code code : {EFFECT_CANNOT_SUMMON, EFFECT_CANNOT_MSET}) {
    PlayerEffect(call.Handler(), code, Side::You)
        .SetDescription(aux::Stringid(id, 2))
        .AddProperty(EFFECT_FLAG_OATH | EFFECT_FLAG_CLIENT_HINT)
        .SetReset(RESET_PHASE | PHASE_END)
        .RegisterFor(call.tp);
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  aux::AddLavaProcedure(
      c, {.tributes = 2, .position = POS_FACEUP, .description = aux::Stringid(id, 0)});

  ForcedTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DAMAGE)
      .SetCountLimit(1)
      .SetCondition(damcon)
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();

  SingleEffect(c, EFFECT_SPSUMMON_COST)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCost(spcost)
      .SetOperation(spcop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c102380
