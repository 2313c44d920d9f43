// Once per turn: Special Summon 1 DDD monster from your hand in Defense Position, with its effects
// negated. Once per turn: Fusion Summon 1 Fiend Fusion monster, using as material at least 1
// monster this card summoned. Once per turn, during your Standby Phase: you take 2000 damage.
#include "families/dd.h"

namespace c10833828 {

constexpr Passcode id = 10833828;
// Passed both to the summonability filter and to the summon itself, so a monster that cannot be
// summoned in this position is never offered.
constexpr SummonOptions kDefense = {.position = POS_FACEUP_DEFENSE};

static Query ddd_monsters(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where(dd::IsDDD).Where(step::Summonable(call, kDefense));
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(ddd_monsters(call));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_HAND));
  Duel::Hint(HINT_OPSELECTED, call.Opponent(), call.e.GetDescription());
  return true;
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  // Both are tested again because this card may have left, or the last zone filled, since
  // activation.
  if (!c || !step::HasRoom(call.tp)) return;
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, ddd_monsters(call));
  if (monster && Duel::SpecialSummonStep(monster, call.tp, kDefense)) {
    // Negation comes between the summon step and its completion, so the monster's effects are
    // already negated when the summon counts as done.
    step::ForceNegateOnArrival(c, monster);
    // This link is the only record of what this card summoned; the Fusion material check reads it
    // back.
    c.SetCardTarget(monster);
  }
  Duel::SpecialSummonComplete();
}

static bool is_fiend(Card c) { return c.IsRace(RACE_FIEND); }

// One linked monster among the materials is enough: with B linked, choosing A and B passes, while
// A and C fails.
static Verdict includes_summoned(const Call& call, const Group& chosen, Card) {
  Group summoned = call.Handler().GetCardTarget();
  return chosen.IsExists([&summoned](Card m) { return summoned.IsContains(m); });
}

static const Fusion::Options& fusion_options() {
  // Built on the first call and shared by every copy of the card, so it must hold no per-card
  // state; the check finds its card through the call.
  static const Fusion::Options options = {.fusfilter = is_fiend, .check = includes_summoned};
  return options;
}

static bool damcon(const Call& call) { return Duel::IsTurnPlayer(call.tp); }

static bool damtg(const Call& call) {
  // The player and amount recorded here are what the operation later uses, as it passes neither.
  return call.IsProbe() || step::AimAtPlayer(CATEGORY_DAMAGE, call.tp, 2000);
}

static void damop(const Call& call) {
  if (step::RelatedSelf(call)) step::DamageTargetPlayer();
}

static void initial_effect(Card c) {
  // Has no effect of its own, but lets the card be activated onto the field, where the effects
  // below work.
  Activation(c).Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1)
      .Does(Fusion::Summon(fusion_options()))
      .Register();

  ForcedTrigger(c, LOCATION_SZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_DAMAGE)
      .SetCountLimit(1)
      .SetCondition(damcon)
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DDD}}; }

}  // namespace c10833828
