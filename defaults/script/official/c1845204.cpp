// Pay 1000 LP: Fusion Summon 1 Level 5 or lower Fusion Monster without materials. It cannot attack,
// and is destroyed during the End Phase. You can activate only one card of this name per turn.
#include "card_script.h"

namespace c1845204 {

constexpr Passcode id = 1845204;

constexpr SummonOptions kAsFusion = {.type = SUMMON_TYPE_FUSION};

static Query fusions(const Call& call) {
  return Own(call.tp, LOCATION_EXTRA).Where([e = call.e, tp = call.tp](Card c) {
    return c.IsType(TYPE_FUSION) && c.GetLevel() <= 5 &&
           Duel::GetLocationCountFromEx(tp, {}, c) > 0 &&
           c.IsCanBeSpecialSummoned(e, tp, kAsFusion) && c.CheckFusionMaterial();
  });
}

static bool target(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_SPECIAL_SUMMON, fusions(call));
}

static void desop(const Group& cards, const Call&) { Duel::Destroy(cards, REASON_EFFECT); }

static void activate(const Call& call) {
  Card tc = step::SelectOne(call.tp, HINTMSG_SPSUMMON, fusions(call));
  if (!tc) return;
  tc.SetMaterial({});
  if (Duel::SpecialSummon(tc, call.tp, kAsFusion) == 0) return;
  Effect cannot_attack = SingleEffect(call.Handler(), EFFECT_CANNOT_ATTACK)
                             .SetDescription(aux::SystemString(3206))
                             .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE | EFFECT_FLAG_CLIENT_HINT)
                             .SetReset(RESET_EVENT | RESETS_STANDARD);
  tc.RegisterEffect(cannot_attack, /*forced=*/true);
  tc.CompleteProcedure();
  aux::DelayedOperation(tc, call, {.phase = PHASE_END, .flag = id, .operation = desop});
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_FUSION_SUMMON)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCost(Cost::PayLP(1000))
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1845204
