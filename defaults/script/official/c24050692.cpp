// Send 1 Reptile monster from your Deck to the Graveyard. Then, if there are 5 or more Reptile
// cards with different names in your Graveyard, you can Special Summon 1 Reptile monster from your
// Graveyard. You can only activate 1 card of this name per turn.
#include "card_script.h"

namespace c24050692 {

constexpr Passcode id = 24050692;

static bool IsReptile(Card c) { return c.IsMonster() && c.IsRace(RACE_REPTILE); }

static Query sent(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return IsReptile(c) && c.IsAbleToGrave();
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(sent(call));
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_GRAVE));
  return true;
}

static void activate(const Call& call) {
  Card card = step::SelectOne(call.tp, HINTMSG_TOGRAVE, sent(call));
  if (!card || Duel::SendtoGrave(card, REASON_EFFECT) == 0) return;
  if (!Duel::GetOperatedGroup().GetFirst().IsLocation(LOCATION_GRAVE)) return;
  Group names = Duel::GetMatchingGroup(
      Own(call.tp, LOCATION_GRAVE).Where([](Card c) { return c.IsRace(RACE_REPTILE); }));
  if (names.GetClassCount(&Card::GetCode) < 5 || !step::HasRoom(call.tp)) return;
  Query revived = step::GraveGuarded(
      call, Own(call.tp, LOCATION_GRAVE).Where([summonable = step::Summonable(call)](Card c) {
        return IsReptile(c) && summonable(c);
      }));
  Card monster = step::OfferFollowUp(call.tp, aux::Stringid(id, 1), HINTMSG_SPSUMMON, revived);
  if (monster) Duel::SpecialSummon(monster, call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOGRAVE | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24050692
