// Pay half your Life Points: Special Summon as many of your face-up banished monsters as you have
// free Main Monster Zones. Banish them during the End Phase.
#include "card_script.h"

namespace c27174286 {

constexpr Passcode id = 27174286;

static Query banished(const Call& call) {
  return Own(call.tp, LOCATION_REMOVED).Where(aux::FaceupFilter(step::Summonable(call)));
}

static bool target(const Call& call) { return step::FindToSummon(call, banished(call)); }

static void banish(const Group& marked) { Duel::Remove(marked, POS_FACEUP, REASON_EFFECT); }

static void activate(const Call& call) {
  int count = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  if (count == 0) return;
  if (step::IsOneAtATime(call.tp)) count = 1;
  Group chosen = step::Select(call.tp, HINTMSG_SPSUMMON, banished(call), count, count);
  if (chosen.empty()) return;
  int field_id = call.Handler().GetFieldID();
  for (Card c : chosen) {
    if (Duel::SpecialSummonStep(c, call.tp)) {
      c.RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END, {.label = field_id});
    }
  }
  Duel::SpecialSummonComplete();
  aux::AtEndPhaseWhileMarked(call.Handler(), call.tp, chosen, id, field_id, banish);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCost(Cost::PayHalfLP)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27174286
