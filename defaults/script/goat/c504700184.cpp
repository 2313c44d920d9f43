// FLIP: Tribute 1 monster; Special Summon 1 Fusion monster from your Extra Deck. Destroy it during
// the End Phase.
#include "card_script.h"

namespace c504700184 {

constexpr Passcode id = 504700184;
constexpr Code kSpared = 66235877;

// A Fusion monster that this effect could summon once `leaving` has left the field.
static Filter summonable_fusion(Effect e, Player tp, Card leaving) {
  return [e, tp, leaving](Card c) {
    return c.IsType(TYPE_FUSION) && Duel::GetLocationCountFromEx(tp, leaving, c) > 0 &&
           c.IsCanBeSpecialSummoned(e, tp);
  };
}

static TributeOptions tribute(const Call& call) {
  return {.filter =
              [e = call.e, tp = call.tp](Card mc) {
                return Duel::IsExistingMatchingCard(
                    Own(tp, LOCATION_EXTRA).Where(summonable_fusion(e, tp, mc)));
              },
          .except = call.Handler()};
}

static bool cost(const Call& call) {
  if (call.IsProbe()) return Duel::CheckReleaseGroupCost(call.tp, tribute(call));
  Duel::Release(Duel::SelectReleaseGroupCost(call.tp, tribute(call)), REASON_COST);
  return true;
}

static bool target(const Call& call) {
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_EXTRA));
}

static bool not_spared(Effect e) { return !e.GetHandler().IsHasEffect(kSpared); }

static void destroy_it(const Call& call) { Duel::Destroy(call.Handler(), REASON_EFFECT); }

static void operation(const Call& call) {
  Card fusion = step::SelectOne(
      call.tp, HINTMSG_SPSUMMON,
      Own(call.tp, LOCATION_EXTRA).Where(summonable_fusion(call.e, call.tp, Card())));
  if (!fusion) return;
  Duel::SpecialSummon(fusion, call.tp);
  // The destruction is this card's doing, so negating the Fusion monster does not stop it.
  Effect::CreateEffect(call.Handler())
      .SetType(EFFECT_TYPE_FIELD | EFFECT_TYPE_CONTINUOUS)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetRange(LOCATION_MZONE)
      .SetCode(EVENT_PHASE + PHASE_END)
      .SetCountLimit(1)
      .SetCondition(not_spared)
      .SetOperation(destroy_it)
      .SetReset(RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_END)
      .RegisterOn(fusion);
}

static void initial_effect(Card c) {
  FlipEffect(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700184
