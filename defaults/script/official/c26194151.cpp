// Banish from your Monster Zone or Graveyard 1 Tuner and 1 or 2 non-Tuner monsters whose total
// Levels equal the Level of 1 Stardust Synchro monster in your Extra Deck; Special Summon that
// monster. This counts as a Synchro Summon. Its effects are negated.
#include "card_script.h"

namespace c26194151 {

// Summons a Stardust Synchro monster from the Extra Deck by banishing a Tuner and one or two
// non-Tuners whose Levels add up to its own. The queries nest: a Synchro monster qualifies only if
// some Tuner fits it, and a Tuner only if some non-Tuners complete the sum. Resolution then picks
// in that order: Synchro monster, Tuner, non-Tuners.
constexpr Passcode id = 26194151;
constexpr SummonOptions kAsSynchro = {.type = SUMMON_TYPE_SYNCHRO};

static Query non_tuners(Player tp) {
  return Own(tp, LOCATION_MZONE | LOCATION_GRAVE).Where([](Card c) {
    return c.HasLevel() && !c.IsType(TYPE_TUNER) && c.IsAbleToRemove() &&
           aux::SpElimFilter(c, {.faceup = true});
  });
}

// Passing the group's size as both minimum and maximum makes every card count: for a Level 8
// Synchro monster and a Level 3 Tuner, Levels 4 and 1 fit, but 5 and 1 do not. The zone count
// treats the whole group as already gone, so banishing monsters may free the zone needed.
static GroupCheck fits(Player tp, Card tuner, Card synchro) {
  return [tp, tuner, synchro](const Group& others) {
    Group all = others.Clone();
    all.AddCard(tuner);
    return Duel::GetLocationCountFromEx(tp, all, synchro) > 0 &&
           all.CheckWithSumEqual(&Card::GetLevel, synchro.GetLevel(), all.size(), all.size());
  };
}

static Query tuners(Player tp, Card synchro) {
  return Own(tp, LOCATION_MZONE | LOCATION_GRAVE).Where([tp, synchro](Card t) {
    return t.IsType(TYPE_TUNER) && t.IsAbleToRemove() && aux::SpElimFilter(t, {.faceup = true}) &&
           aux::CanSelectGroup(Duel::GetMatchingGroup(non_tuners(tp).Except(t)),
                               {.max = 2, .check = fits(tp, t, synchro)});
  });
}

static Query synchros(const Call& call) {
  Player tp = call.tp;
  return Own(tp, LOCATION_EXTRA)
      .Where([tp, summonable = step::Summonable(call, kAsSynchro)](Card s) {
        return s.IsSetCard(SET_STARDUST) && s.IsSynchroMonster() && summonable(s) &&
               Duel::IsExistingMatchingCard(tuners(tp, s));
      });
}

static bool no_required_material(Player tp) {
  return aux::GetMustBeMaterialGroup(tp, REASON_SYNCHRO).empty();
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return no_required_material(call.tp) && Duel::IsExistingMatchingCard(synchros(call));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_EXTRA));
  return true;
}

static void activate(const Call& call) {
  // Checked again at resolution, since a monster that must be used as material may have appeared
  // after activation.
  if (!no_required_material(call.tp)) return;
  Card synchro = step::SelectOne(call.tp, HINTMSG_SPSUMMON, synchros(call));
  if (!synchro) return;
  Card tuner = step::SelectOne(call.tp, HINTMSG_REMOVE, tuners(call.tp, synchro));
  if (!tuner) return;
  // One check serves both as the test of the selection and as the condition for finishing it.
  GroupCheck fit = fits(call.tp, tuner, synchro);
  Group banished = aux::SelectUnselectGroup(
      call.tp, Duel::GetMatchingGroup(non_tuners(call.tp).Except(tuner)),
      {.min = 1, .max = 2, .check = fit, .hint = HINTMSG_REMOVE, .finish = fit});
  banished.AddCard(tuner);
  Duel::Remove(banished, POS_FACEUP, REASON_EFFECT);
  // Negation is applied between the step and its completion, so the monster's effects are already
  // negated when the summon completes.
  if (Duel::SpecialSummonStep(synchro, call.tp, kAsSynchro)) {
    step::ForceNegateOnArrival(call.Handler(), synchro);
    synchro.CompleteProcedure();
  }
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_REMOVE | CATEGORY_SPECIAL_SUMMON)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_STARDUST}};
}

}  // namespace c26194151
