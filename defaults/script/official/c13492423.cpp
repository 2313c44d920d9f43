// If this card is Normal or Flip Summoned: you can Special Summon 1 monster with this card's name
// from your hand or Deck.
#include "families/photon.h"

namespace c13492423 {

constexpr Passcode id = 13492423;

static Query copies(const Call& call) {
  return Own(call.tp, LOCATION_DECK | LOCATION_HAND)
      .Where(
          [summonable = step::Summonable(call)](Card c) { return c.IsCode(id) && summonable(c); });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(copies(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, call.tp, LOCATION_DECK | LOCATION_HAND));
  return true;
}

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card card = step::SelectOne(call.tp, HINTMSG_SPSUMMON, copies(call));
  if (card) Duel::SpecialSummon(card, call.tp);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetTarget(sptg)
      .SetOperation(spop)
      .RegisterWithClones({EVENT_FLIP_SUMMON_SUCCESS});
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c13492423
