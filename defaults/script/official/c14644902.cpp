// FLIP: Tribute 1 other monster, and if you do, Special Summon 1 Fusion Monster from your Extra
// Deck. Destroy it in the End Phase.
#include "card_script.h"

namespace c14644902 {

constexpr Passcode id = 14644902;

// A monster under an effect with this code is spared.
constexpr Passcode kSparesTheFusion = 66235877;

static Query fusions(const Call& call, Card leaving = {}) {
  return Own(call.tp, LOCATION_EXTRA)
      .Where([tp = call.tp, leaving](Card c) {
        return c.IsType(TYPE_FUSION) && Duel::GetLocationCountFromEx(tp, leaving, c) > 0;
      })
      .Where(step::Summonable(call));
}

static bool target(const Call& call) {
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_EXTRA));
}

static bool descon(const Call& call) { return !call.Handler().IsHasEffect(kSparesTheFusion); }

static void desop(const Call& call) { Duel::Destroy(call.Handler(), REASON_EFFECT); }

static void operation(const Call& call) {
  auto tributable = [&](Card c) {
    return c.IsReleasableByEffect() && !c.IsImmuneToEffect(call.e) &&
           Duel::IsExistingMatchingCard(fusions(call, c));
  };
  Group tribute =
      Duel::SelectReleaseGroup(call.tp, {.filter = tributable, .except = call.Handler()});
  if (Duel::Release(tribute, REASON_EFFECT) == 0) return;
  Card fusion = step::SelectOne(call.tp, HINTMSG_SPSUMMON, fusions(call));
  if (!fusion || Duel::SpecialSummon(fusion, call.tp) == 0) return;
  // The destruction is this card's doing, so negating the Fusion monster does not stop it.
  Watcher(call.Handler(), LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCountLimit(1)
      .SetCondition(descon)
      .SetOperation(desop)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .RegisterOn(fusion);
}

static void initial_effect(Card c) {
  FlipEffect(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_RELEASE | CATEGORY_SPECIAL_SUMMON)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14644902
