// When a Super Quant monster you control is destroyed by battle: Special Summon 1 Super Quantal
// Mech Beast Xyz monster from your Extra Deck, then you can Special Summon 1 Super Quantum monster
// that it names from your hand, Deck or Graveyard, but its effects are negated. You can only
// activate 1 card of this name per turn.
#include "families/super_quant.h"

namespace c15721392 {

constexpr Passcode id = 15721392;

// The destroyed monsters are kept as the battle sends them on: one that has moved on since
// (banished from the Graveyard by an earlier link's cost, say) still counts as it fell.
static bool fallen_quant(Card c, Player tp) {
  return c.IsReason(REASON_BATTLE) && c.IsPreviousSetCard(SET_SUPER_QUANT) &&
         c.IsPreviousControler(tp);
}

static bool condition(const Call& call) { return step::CountKeptEventCards(call) > 0; }

static Query beasts(const Call& call) {
  return Own(call.tp, LOCATION_EXTRA).Where([call](Card c) {
    return super_quant::IsMechBeast(c) &&
           Duel::GetLocationCountFromEx(call.tp, {}, c, {.user = call.rp}) > 0 &&
           c.IsCanBeSpecialSummoned(call.e, call.tp);
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(beasts(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_EXTRA));
  Duel::SetPossibleOperationInfo(
      CATEGORY_SPECIAL_SUMMON,
      CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE));
  return true;
}

static void activate(const Call& call) {
  Card beast = step::SelectOne(call.tp, HINTMSG_SPSUMMON, beasts(call));
  if (!beast || Duel::SpecialSummon(beast, call.tp) == 0) return;
  std::vector<Passcode> named = beast.GetMetatable().listed_names;
  if (!step::HasRoom(call.tp) || named.empty()) return;
  Query partners =
      Own(call.tp, LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE)
          .Where(aux::NecroValleyFilter([named](Card c) {
            return super_quant::IsQuantumMonster(c) && c.IsCode(AnyOf<Passcode>(named));
          }))
          .Where(step::Summonable(call));
  if (Duel::IsExistingMatchingCard(partners) && Duel::SelectYesNo(call.tp, aux::Stringid(id, 0))) {
    Duel::BreakEffect();
    Card partner = step::SelectOne(call.tp, HINTMSG_SPSUMMON, partners);
    if (partner && Duel::SpecialSummonStep(partner, call.tp)) {
      step::ForceNegateOnArrival(call.Handler(), partner);
    }
  }
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  Effect call_beast = Activation(c, EVENT_BATTLE_DESTROYED)
                          .SetCategory(CATEGORY_SPECIAL_SUMMON)
                          .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
                          .SetCondition(condition)
                          .SetTarget(target)
                          .SetOperation(activate)
                          .Register();
  step::KeepEventCardsFor(call_beast, fallen_quant);
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_SUPER_QUANTAL_MECH_BEAST, SET_SUPER_QUANTUM}};
}

}  // namespace c15721392
