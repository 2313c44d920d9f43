// If your opponent controls a monster and you control none: Special Summon 1 Gagaga monster from
// your Deck. For the rest of the turn after you activate this card, you cannot Special Summon
// monsters, except by Xyz Summon. You cannot activate it if you have Special Summoned a monster,
// except by Xyz Summon, this turn. You can activate only 1 card of this name per turn.
#include "families/gagaga.h"

namespace c21715135 {

constexpr Passcode id = 21715135;

static bool condition(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_NONE, LOCATION_MZONE) > 0 &&
         Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE) == 0;
}

static bool not_by_xyz_summon(Effect e, Card, Player, SummonType type, Position, Player,
                              Effect summoning) {
  return (type & SUMMON_TYPE_XYZ) != SUMMON_TYPE_XYZ && summoning != e.GetLabelObject<Effect>();
}

static bool cost(const Call& call) {
  if (call.IsProbe()) return Duel::GetCustomActivityCount(id, call.tp, ACTIVITY_SPSUMMON) == 0;
  PlayerEffect(call.Handler(), EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
      .AddProperty(EFFECT_FLAG_OATH)
      .SetTarget(not_by_xyz_summon)
      .SetLabelObject(call.e)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 1));
  return true;
}

static void initial_effect(Card c) {
  Duel::AddCustomActivityCounter(id, ACTIVITY_SPSUMMON, [](Card m) { return m.IsXyzSummoned(); });

  Activation(c)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition(condition)
      .SetCost(cost)
      .Does(action::Summon(Yours(LOCATION_DECK, gagaga::Is)))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GAGAGA}};
}

}  // namespace c21715135
