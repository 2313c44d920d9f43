// Pay half your LP, then target 1 Raidraptor monster with a Rank in your Graveyard: Special Summon
// it, then Special Summon from your Extra Deck 1 Xyz monster whose Rank is 2 higher, by using it as
// the material (this is treated as an Xyz Summon).
#include "families/raidraptor.h"

namespace c23581825 {

constexpr Passcode id = 23581825;
constexpr SummonOptions kXyzSummon = {.type = SUMMON_TYPE_XYZ};

static bool fits(Card x, Card m, int rank, const Group& required, Effect e, Player tp) {
  // An Xyz monster may carry its own limit on what it can be ranked up from; without one, this
  // test passes.
  const auto& limit = x.GetMetatable().rum_limit;
  if (limit && !limit(m, e)) return false;
  return x.IsXyzMonster() &&
         m.IsType(TYPE_XYZ, {.summoned = x, .type = SUMMON_TYPE_XYZ, .player = tp}) &&
         x.IsRank(rank) && Duel::GetLocationCountFromEx(tp, m, x) > 0 &&
         m.IsCanBeXyzMaterial(x, tp) && (required.empty() || required.IsContains(m)) &&
         x.IsCanBeSpecialSummoned(e, tp, kXyzSummon);
}

static Query ranked_up(const Call& call, Card m, int rank, const Group& required) {
  return Own(call.tp, LOCATION_EXTRA).Where([m, rank, required, e = call.e, tp = call.tp](Card x) {
    return fits(x, m, rank, required, e, tp);
  });
}

static Query materials(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([call](Card m) {
    // A Rank of 0 passes only with STATUS_NO_LEVEL.
    if (!raidraptor::Is(m) || !(m.GetRank() > 0 || m.IsStatus(STATUS_NO_LEVEL)) ||
        !m.IsCanBeSpecialSummoned(call.e, call.tp)) {
      return false;
    }
    Group required = aux::GetMustBeMaterialGroup(call.tp, REASON_XYZ);
    // One material cannot meet two requirements, so more than one rules out every target. A Rank 4
    // monster qualifies only if a fitting Rank 6 is in the Extra Deck.
    return required.size() <= 1 &&
           Duel::IsExistingMatchingCard(ranked_up(call, m, m.GetRank() + 2, required));
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    // When chkc is set, only that card's validity as a target is in question, so the summon count
    // and room are not tested.
    return (call.chkc ||
            (Duel::IsPlayerCanSpecialSummonCount(call.tp, 2) && step::HasRoom(call.tp))) &&
           step::CanTarget(call, materials(call));
  }
  Group targets = step::Target(call.tp, HINTMSG_SPSUMMON, materials(call));
  // Count 2 covers the target and the Extra Deck monster.
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         {.cards = targets, .count = 2, .param = LOCATION_EXTRA});
  return true;
}

static void activate(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card tc = step::RelatedTarget(call);
  if (!tc || tc.IsImmuneToEffect(call.e)) return;
  Group required = aux::GetMustBeMaterialGroup(call.tp, REASON_XYZ);
  if (Duel::SpecialSummon(tc, call.tp) == 0) return;
  // The Rank is read again now that tc is on the field. If nothing fits, tc simply stays there.
  Card xyz =
      step::SelectOne(call.tp, HINTMSG_SPSUMMON, ranked_up(call, tc, tc.GetRank() + 2, required));
  if (!xyz) return;
  Duel::BreakEffect();
  // The material is recorded and attached before the summon, so xyz arrives with tc already
  // beneath it.
  xyz.SetMaterial(tc);
  Duel::Overlay(xyz, tc);
  Duel::SpecialSummon(xyz, call.tp, kXyzSummon);
  // Marks xyz as properly summoned, which later revival depends on.
  xyz.CompleteProcedure();
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_DESTROY)
      .SetCost(Cost::PayHalfLP)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_RAIDRAPTOR}};
}

}  // namespace c23581825
