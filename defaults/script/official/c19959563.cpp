// Cannot be Normal Summoned or Set. Must be Special Summoned from your hand while there are 4 or
// more Lightsworn monsters with different names among your banished cards, and cannot be Special
// Summoned otherwise. Once per turn (Quick Effect): you can pay 1000 Life Points; shuffle all cards
// in both Graveyards and all banished cards into the Decks, except Lightsworn monsters. Once per
// turn, if you activate the effect of another Lightsworn monster: send the top 4 cards of your Deck
// to the Graveyard.
#include "families/lightsworn.h"

namespace c19959563 {

constexpr Passcode id = 19959563;

static bool enough_names(const Call& call) {
  Group banished = Duel::GetMatchingGroup(Own(call.tp, LOCATION_REMOVED).Where([](Card c) {
    return c.IsFaceup() && lightsworn::IsMonster(c);
  }));
  return lightsworn::NameCount(banished) > 3;
}

static Query shuffled() {
  return Both(LOCATION_GRAVE | LOCATION_REMOVED).Where([](Card c) {
    return (c.IsFaceup() || c.IsLocation(LOCATION_GRAVE)) && !lightsworn::IsMonster(c) &&
           c.IsAbleToDeck();
  });
}

static bool tdtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(shuffled());
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(Duel::GetMatchingGroup(shuffled())));
  return true;
}

static void tdop(const Call&) {
  Group cards = Duel::GetMatchingGroup(shuffled());
  if (!cards.empty()) Duel::SendtoDeck(cards, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .Register();
  FreeProcedure(c, LOCATION_HAND, enough_names).Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1)
      .SetCost(Cost::PayLP(1000))
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
  lightsworn::AddChainingMill(c, aux::Stringid(id, 1), 4);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_LIGHTSWORN}};
}

}  // namespace c19959563
