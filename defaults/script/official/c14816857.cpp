// Once per turn: you can banish any number of Beast, Beast-Warrior and Winged Beast monsters from
// your Graveyard; Special Summon 1 Beast, Beast-Warrior or Winged Beast Link monster with a Link
// Rating equal to the number banished from your Extra Deck, and for the rest of this turn you
// cannot use monsters as Link Material except Beast, Beast-Warrior and Winged Beast monsters. If
// this card is sent to the Graveyard: you can add 1 Tri-Brigade monster from your Deck to your
// hand, except a card of this name. You can use each effect of this card's name only once per turn.
#include "families/tri_brigade.h"

namespace c14816857 {

constexpr Passcode id = 14816857;

static Query pool(const Call& call) {
  return Own(call.tp, LOCATION_MZONE | LOCATION_GRAVE).Where([](Card c) {
    return tri_brigade::IsOfTheRaces(c) && c.IsAbleToRemoveAsCost() &&
           aux::SpElimFilter(c, {.faceup = true});
  });
}

static bool is_summonable_link(const Call& call, Card c, int rating) {
  return c.IsType(TYPE_LINK) && tri_brigade::IsOfTheRaces(c) && c.IsLink(rating) &&
         c.IsCanBeSpecialSummoned(call.e, call.tp);
}

// The Link Ratings for which a monster could come out once that many cards of the pool are gone.
static std::vector<int> offered(const Call& call, const Group& banishable) {
  std::vector<int> numbers;
  Group extra = Duel::GetMatchingGroup(Own(call.tp, LOCATION_EXTRA));
  for (int n = 1; n <= banishable.size(); ++n) {
    if (extra.IsExists([&](Card c) {
          return is_summonable_link(call, c, n) &&
                 Duel::GetLocationCountFromEx(call.tp, banishable, c) > 0;
        })) {
      numbers.push_back(n);
    }
  }
  return numbers;
}

static bool spcost(const Call& call) {
  Group banishable = Duel::GetMatchingGroup(pool(call));
  std::vector<int> numbers = offered(call, banishable);
  if (call.IsProbe()) return !numbers.empty();
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_LVRANK);
  int n = Duel::AnnounceNumber(call.tp, numbers);
  Group g = step::Select(call.tp, HINTMSG_REMOVE, banishable, n);
  Duel::Remove(g, POS_FACEUP, REASON_COST);
  call.e.SetLabel(n);
  return true;
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_EXTRA));
  return true;
}

static void spop(const Call& call) {
  tri_brigade::LockLinkMaterials(call, id, LOCATION_ALL);
  int n = call.e.GetLabel();
  Card link = step::SelectOne(
      call.tp, HINTMSG_SPSUMMON, Own(call.tp, LOCATION_EXTRA).Where([call, n](Card c) {
        return is_summonable_link(call, c, n) && Duel::GetLocationCountFromEx(call.tp, {}, c) > 0;
      }));
  if (link) Duel::SpecialSummon(link, call.tp);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Search(
          Yours(LOCATION_DECK,
                [](Card t) { return tri_brigade::Is(t) && t.IsMonster() && !t.IsCode(id); })))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_TRI_BRIGADE}};
}

}  // namespace c14816857
