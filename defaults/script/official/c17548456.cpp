// 1 Jurrac Tuner + 2 or more non-Tuner Dinosaur monsters
// When this card is Synchro Summoned: destroy all cards on the field. Then you can Special Summon 1
// Tuner from your Graveyard.
#include "families/jurrac.h"

namespace c17548456 {

constexpr Passcode id = 17548456;

// Any other Special Summon of this card, such as a revival from the Graveyard, fails this test and
// destroys nothing.
static bool descon(const Call& call) { return call.Handler().IsSynchroSummoned(); }

// Nothing is excepted, so this card is in the group too.
static Query field() { return Both(LOCATION_ONFIELD); }

static Query tuners(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE)
      .Where([](Card c) { return c.IsType(TYPE_TUNER); })
      .Where(step::Summonable(call))
      .Where(aux::NecroValleyFilter());
}

static bool destg(const Call& call) {
  // The trigger is forced, so the probe passes without looking for cards or a Tuner.
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(Duel::GetMatchingGroup(field())));
  // Only a possible operation, since the summon hangs on what desop finds and the player's answer.
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_GRAVE));
  return true;
}

static void desop(const Call& call) {
  // Gathered anew at resolution, so cards that arrived after destg are included.
  Group all = Duel::GetMatchingGroup(field());
  if (all.empty() || Duel::Destroy(all, REASON_EFFECT) == 0) return;
  // Looked up only after the destruction, so a Tuner it has just sent to the Graveyard can be
  // chosen.
  Group revivable = Duel::GetMatchingGroup(tuners(call));
  if (revivable.empty() || !step::AskFollowUp(call.tp, aux::Stringid(id, 1))) return;
  Card tuner = step::SelectOne(call.tp, HINTMSG_SPSUMMON, revivable);
  if (tuner) Duel::SpecialSummon(tuner, call.tp);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c, {.tuner = material::OfArchetype(SET_JURRAC),
                            .others = Synchro::NonTuner(material::OfRace(RACE_DINOSAUR)),
                            .min_others = 2});

  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_SPECIAL_SUMMON)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_JURRAC}};
}

}  // namespace c17548456
