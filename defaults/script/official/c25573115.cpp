// If you control a Normal Summoned monster: destroy all Special Summoned monsters on the field. You
// cannot Normal Summon or Set monsters until the end of your next turn. You can activate only one
// such card per turn.
#include "card_script.h"

namespace c25573115 {

constexpr Passcode id = 25573115;

static bool cfilter(Card c) { return c.IsSummonType(SUMMON_TYPE_NORMAL); }

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where(cfilter));
}

static bool desfilter(Card c) { return c.IsSummonType(SUMMON_TYPE_SPECIAL); }

static void activate(const Call& call) {
  Duel::Destroy(Duel::GetMatchingGroup(Both(LOCATION_MZONE).Where(desfilter)), REASON_EFFECT);
  if (!call.e.IsHasType(EFFECT_TYPE_ACTIVATE)) return;
  Effect lock =
      PlayerEffect(call.Handler(), EFFECT_CANNOT_SUMMON, Side::You)
          .SetDescription(aux::Stringid(id, 1))
          .AddProperty(EFFECT_FLAG_CLIENT_HINT)
          .SetReset(RESET_PHASE | PHASE_END | RESET_SELF_TURN, Duel::IsTurnPlayer(call.tp) ? 2 : 1)
          .RegisterFor(call.tp);
  lock.Clone().SetCode(EFFECT_CANNOT_MSET).RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetCondition(condition)
      .Does(action::DestroyAll(Anyones(LOCATION_MZONE, desfilter)))
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25573115
