// You can Tribute Summon this card by Tributing 1 Worm Reptile. You can Tribute 1 Worm Reptile,
// then target 1 card your opponent controls; destroy it.
#include "families/worm.h"

namespace c10026986 {

// Uses one filter, tribute_filter, for both the Tribute Summon and the cost of the destroying
// effect, so changing it alters both. For the effect, descost pays first, destg then picks the
// target, and step::DestroyTargets acts on that choice at resolution.
constexpr Passcode id = 10026986;

// Your own monsters qualify even face-down, but one you do not control must be face-up.
static bool tribute_filter(Card c, Player tp) {
  return worm::IsReptile(c) && (c.IsControler(tp) || c.IsFaceup());
}

static bool descost(const Call& call) {
  TributeOptions options = {.filter = [tp = call.tp](Card c) { return tribute_filter(c, tp); }};
  // The probe only asks whether a Tribute is possible; nothing may be released until the real
  // call.
  if (call.IsProbe()) return Duel::CheckReleaseGroup(call.tp, options);
  Duel::Release(Duel::SelectReleaseGroup(call.tp, options), REASON_COST);
  return true;
}

static bool destg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY,
                                Opposing(call.tp, LOCATION_ONFIELD));
}

static void initial_effect(Card c) {
  aux::AddNormalSummonProcedure(c, {.min = 1,
                                    .max = 1,
                                    .type = SUMMON_TYPE_TRIBUTE,
                                    .description = aux::Stringid(id, 0),
                                    .filter = tribute_filter});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(descost)
      .SetTarget(destg)
      .SetOperation(step::DestroyTargets)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_WORM}}; }

}  // namespace c10026986
