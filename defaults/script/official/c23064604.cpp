// You can Tribute Summon this card by Tributing 1 Tribute Summoned monster. If this card is Tribute
// Summoned: you can send 2 Monarch Spells/Traps with different names from your hand and/or Deck to
// the Graveyard, and if you do, shuffle 1 card from your opponent's hand (at random), field or
// Graveyard into the Deck. Once per turn, during the Main Phase: you can discard 1 Monarch
// Spell/Trap, then target 1 monster with 2400 or more ATK and 1000 DEF in your Graveyard; add it to
// your hand.
#include "families/monarch.h"

namespace c23064604 {

constexpr Passcode id = 23064604;

static Query sent(Player tp) {
  return Own(tp, LOCATION_HAND | LOCATION_DECK).Where([](Card c) {
    return monarch::IsSpellTrap(c) && c.IsAbleToGrave();
  });
}

static Query shuffled(Player tp, Location places) {
  return Opposing(tp, places).Where(&Card::IsAbleToDeck);
}

constexpr Location kTheirPlaces = LOCATION_HAND | LOCATION_ONFIELD | LOCATION_GRAVE;

static bool tgtg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetMatchingGroup(sent(call.tp)).GetClassCount(&Card::GetCode) >= 2 &&
           Duel::IsExistingMatchingCard(shuffled(call.tp, kTheirPlaces));
  }
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(2, PLAYER_0, LOCATION_DECK));
  Duel::SetOperationInfo(CATEGORY_TODECK, CardsFrom(1, call.Opponent(), kTheirPlaces));
  return true;
}

static void tgop(const Call& call) {
  Group pool = Duel::GetMatchingGroup(sent(call.tp));
  if (pool.GetClassCount(&Card::GetCode) < 2) return;
  Group pair = aux::SelectUnselectGroup(call.tp, pool,
                                        {.min = 2, .check = aux::dncheck, .hint = HINTMSG_TOGRAVE});
  if (pair.size() < 2 || Duel::SendtoGrave(pair, REASON_EFFECT) < 2 ||
      !pair.IsExists([](Card c) { return c.IsLocation(LOCATION_GRAVE); }, 2)) {
    return;
  }
  std::vector<StringId> options;
  std::vector<Location> places;
  for (auto [place, text] :
       {std::pair(LOCATION_HAND, 3), {LOCATION_ONFIELD, 4}, {LOCATION_GRAVE, 5}}) {
    if (Duel::IsExistingMatchingCard(shuffled(call.tp, place))) {
      options.push_back(aux::Stringid(id, text));
      places.push_back(place);
    }
  }
  if (places.empty()) return;
  Location place = places.size() == 1 ? places[0] : places[Duel::SelectOption(call.tp, options)];
  Group card;
  if (place == LOCATION_HAND) {
    card = Duel::GetMatchingGroup(shuffled(call.tp, place)).RandomSelect(call.tp);
  } else {
    card = step::Select(call.tp, HINTMSG_TODECK, shuffled(call.tp, place));
    Duel::HintSelection(card);
  }
  Duel::SendtoDeck(card, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static bool is_revived(Card c) {
  return c.IsMonster() && c.IsAttackAbove(2400) && c.IsDefense(1000);
}

static bool thtg(const Call& call) {
  return step::TargetAndDeclare(
      call, CATEGORY_TOHAND, HINTMSG_ATOHAND,
      Own(call.tp, LOCATION_GRAVE).Where(is_revived).Where(&Card::IsAbleToHand));
}

static void initial_effect(Card c) {
  monarch::AddOneTributeProcedure(c, id);

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOGRAVE | CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(monarch::WasTributeSummoned)
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCountLimit(1)
      .SetCondition([] { return Duel::IsMainPhase(); })
      .SetCost(Cost::Discard(monarch::IsSpellTrap))
      .Does(action::AddTargetToHand(Yours(LOCATION_GRAVE, is_revived)))
      .SetTarget(thtg)
      .SetOperation(step::SendTargetsToHand)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MONARCH}};
}

}  // namespace c23064604
