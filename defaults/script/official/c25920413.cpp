// Special Summon this card from your hand to your opponent's field by Tributing 1 face-up Level 3
// or lower monster they control; then it gets an A-Counter. You cannot Normal Summon or Set the
// turn you Special Summon this card, nor Special Summon it that way the turn you Normal Summoned.
// During damage calculation, monsters with A-Counters that battle an Alien monster lose 300 ATK
// and DEF for each A-Counter.
#include "families/alien.h"

namespace c25920413 {

constexpr Passcode id = 25920413;
constexpr SummonType kOwnSummon = SUMMON_TYPE_SPECIAL + 1;

static bool ctcon(const Call& call) { return call.Handler().GetSummonType() == kOwnSummon; }

static void ctop(const Call& call) {
  Card c = call.Handler();
  if (c.IsFaceup()) c.AddCounter(CounterKind{COUNTER_NEED_ENABLE | COUNTER_A}, 1);
}

static bool statcon(Effect) {
  return Duel::IsPhase(PHASE_DAMAGE_CAL) && static_cast<bool>(Duel::GetAttackTarget());
}

static bool stattg(Effect, Card c) {
  Card bc = c.GetBattleTarget();
  return bc && alien::IsMember(bc) && alien::HasACounter(c);
}

static int statval(Effect, Card c) { return -300 * c.GetCounter(COUNTER_A); }

static bool spcost(Effect, Card, Player tp, SummonType type) {
  return type != kOwnSummon || Duel::GetActivityCount(tp, ACTIVITY_NORMALSUMMON) == 0;
}

static void spcop(const Call& call) {
  for (Code code : {EFFECT_CANNOT_SUMMON, EFFECT_CANNOT_MSET}) {
    PlayerEffect(call.Handler(), code, Side::You)
        .SetReset(RESET_PHASE | PHASE_END)
        .RegisterFor(call.tp);
  }
}

static void initial_effect(Card c) {
  aux::AddLavaProcedure(c, {.tributes = 1,
                            .position = POS_FACEUP,
                            .filter = [](Card m) { return m.IsFaceup() && m.IsLevelBelow(3); },
                            .value = 1});

  Watcher(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_COUNTER)
      .SetCondition(ctcon)
      .SetOperation(ctop)
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetCondition(statcon)
      .SetTarget(stattg)
      .SetValue(statval)
      .RegisterWithClones({EFFECT_UPDATE_DEFENSE});

  SingleEffect(c, EFFECT_SPSUMMON_COST)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCost(spcost)
      .SetOperation(spcop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_ALIEN},
          .counter_place_list = {COUNTER_A}};
}

}  // namespace c25920413
