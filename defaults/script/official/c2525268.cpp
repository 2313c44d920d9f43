// When Normal Summoned: place 1 Spell Counter on this card (max. 1). Once per turn, if a face-up
// Spellcaster monster on the field would be destroyed, you can remove 1 Spell Counter from your
// side of the field for each such monster instead.
#include "families/counter_monsters.h"

namespace c2525268 {

constexpr Passcode id = 2525268;
constexpr StringId kReplaceQuestion = aux::SystemString(96);

static bool repfilter(Card c) {
  return c.IsFaceup() && c.IsLocation(LOCATION_MZONE) && c.IsRace(RACE_SPELLCASTER);
}

static bool reptg(const Call& call) {
  if (call.IsProbe()) {
    int n =
        call.eg.Filter([](Card c) { return !c.IsReason(REASON_REPLACE) && repfilter(c); }).size();
    call.e.SetLabel(n);
    return n > 0 && Duel::IsCanRemoveCounter(call.tp, Side::You, COUNTER_SPELL, n, REASON_COST);
  }
  return Duel::SelectEffectYesNo(call.tp, call.Handler(), kReplaceQuestion);
}

static void repop(const Call& call) {
  Duel::RemoveCounter(call.tp, Side::You, COUNTER_SPELL, call.e.GetLabel(), REASON_COST);
}

static void initial_effect(Card c) {
  c.EnableCounterPermit(COUNTER_SPELL);
  c.SetCounterLimit(COUNTER_SPELL, 1);

  counter_monsters::PlaceOnSummon(c, EVENT_SUMMON_SUCCESS, COUNTER_SPELL)
      .SetDescription(aux::Stringid(id, 0))
      .SetLabel(1)
      .Register();

  Watcher(c, LOCATION_MZONE, EFFECT_DESTROY_REPLACE)
      .SetCountLimit(1)
      .SetTarget(reptg)
      .SetValue([](Effect, Card c) { return repfilter(c); })
      .SetOperation(repop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .counter_list = {COUNTER_SPELL}};
}

}  // namespace c2525268
