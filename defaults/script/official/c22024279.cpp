// Target 1 Altergeist Link Monster in your Graveyard; Special Summon it. You can banish this card
// from your Graveyard; Normal Summon 1 Altergeist monster. You can use only 1 effect of this card's
// name per turn, and only once that turn.
#include "families/altergeist.h"

namespace c22024279 {

constexpr Passcode id = 22024279;

static bool spfilter(Card c) { return altergeist::IsMember(c) && c.IsLinkMonster(); }

static Query summonable(Player tp) {
  return Own(tp, LOCATION_HAND | LOCATION_MZONE).Where([](Card c) {
    return altergeist::IsMonster(c) && c.IsSummonable();
  });
}

static bool nstg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(summonable(call.tp));
  return step::Declare(call, CATEGORY_SUMMON,
                       CardsFrom(1, PLAYER_0, LOCATION_HAND | LOCATION_MZONE));
}

static void nsop(const Call& call) { step::NormalSummonOne(call.tp, summonable(call.tp)); }

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id)
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE, spfilter), {},
                                 action::Declared::kActivatingPlayer))
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfBanish)
      .SetTarget(nstg)
      .SetOperation(nsop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ALTERGEIST}};
}

}  // namespace c22024279
