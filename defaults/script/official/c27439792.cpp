// You can Tribute this card; Special Summon 1 of the Sacred Beast trio from your hand, ignoring its
// summoning conditions. You can banish this card from your Graveyard; add 1 of the listed Field
// Spell from your Deck to your hand. You can use each effect of this card's name once per turn.
#include "families/sacred_beast.h"

namespace c27439792 {

constexpr Passcode id = 27439792;

static Query summoned(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where(sacred_beast::SummonablePastConditions(call));
}

static bool sptg(const Call& call) {
  return step::FindToSummonInFreedZone(call, summoned(call), PLAYER_0);
}

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  if (Card m = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summoned(call))) {
    Duel::SpecialSummon(m, call.tp, {.ignore_conditions = true});
  }
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfTribute)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Search(
          Yours(LOCATION_DECK, [](Card t) { return t.IsCode(sacred_beast::kField); }),
          action::Chosen::kForNoPlayer))
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::SelfBanish)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {sacred_beast::kTrio[0], sacred_beast::kTrio[1], sacred_beast::kTrio[2],
                           sacred_beast::kField}};
}

}  // namespace c27439792
