// Banish any number of Ojama monsters from your hand, field and Graveyard, and show 1 LIGHT Machine
// Fusion monster from your Extra Deck; Special Summon as many of the materials that it names from
// your hand, Deck and Graveyard, with different names, as you banished. You can banish this card
// from your Graveyard, then target 3 of your banished Ojama monsters; shuffle them into the Deck,
// then draw 1 card.
#include <algorithm>

#include "card_script.h"

namespace c2390019 {

// Registers an activation that trades banished Ojama monsters for materials of a shown Fusion, and
// a Graveyard effect that returns banished ones and draws. For the first, marks_paid only sets a
// label; sptg checks it, picks the Fusion, banishes the cost and stores the Fusion and the count
// in the chain link. spop reads both back to summon that many. materials_of feeds both the
// legality check and the later choices, so a change to it affects all of them.
constexpr Passcode id = 2390019;
constexpr Location kMaterialPlaces = LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE;

// Pays nothing itself: how many cards may be banished depends on the Fusion picked in sptg, so the
// banishing waits until then. The label tells the probe in sptg that this step ran.
static bool marks_paid(const Call& call) {
  call.e.SetLabel(1);
  return true;
}

static Group banishable(const Call& call) {
  return Duel::GetMatchingGroup(
      Own(call.tp, LOCATION_HAND | LOCATION_MZONE | LOCATION_GRAVE).Where([](Card c) {
        return c.IsSetCard(SET_OJAMA) && c.IsMonster() && c.IsAbleToRemoveAsCost() &&
               (c.IsLocation(LOCATION_HAND) ||
                aux::SpElimFilter(c, {.faceup = true, .field_anyway = true}));
      }));
}

// The names are captured by value because the query outlives this function's locals. Without a
// guard, summonable materials pass on their name alone; spop adds a guard for the resolution.
static Query materials_of(const Call& call, Card fusion, const Filter& guard = {}) {
  std::vector<Passcode> names = fusion.GetMetatable().material;
  return Own(call.tp, kMaterialPlaces)
      .Where([names, summonable = step::Summonable(call), guard](Card c) {
        return std::ranges::find(names, c.GetCode()) != names.end() && summonable(c) &&
               (!guard || guard(c));
      });
}

// A choice that fails stays failed as it grows: each card frees at most the zone that it takes, and
// takes at most one name from the materials.
static GroupCheck zone_check(Player tp, const Group& pool) {
  return [tp, pool](const Group& chosen) {
    int freed = chosen.FilterCount(&Card::IsInMainMZone);
    // Chosen cards leave the pool because a banished Ojama may itself be a material. With 0 free
    // zones, 1 card from a main zone passes (0 + 1 >= 1), but adding 1 from the hand fails (0 + 1
    // < 2).
    bool ok = Duel::GetLocationCount(tp, LOCATION_MZONE) + freed >= chosen.size() &&
              (pool - chosen).GetClassCount(&Card::GetCode) >= chosen.size();
    return Verdict(ok, !ok);
  };
}

static bool fusion_filter(const Call& call, Card c) {
  if (!c.IsType(TYPE_FUSION) || c.GetMetatable().material.empty() ||
      !c.IsAttribute(ATTRIBUTE_LIGHT) || !c.IsRace(RACE_MACHINE)) {
    return false;
  }
  Group pool = Duel::GetMatchingGroup(materials_of(call, c));
  // Trying single cards is enough: a failing choice cannot recover by growing, so if no single
  // card passes, no larger set does.
  return !pool.empty() &&
         aux::CanSelectGroup(banishable(call), {.max = 1, .check = zone_check(call.tp, pool)});
}

static bool sptg(const Call& call) {
  Query fusions =
      Own(call.tp, LOCATION_EXTRA).Where([call](Card c) { return fusion_filter(call, c); });
  if (call.IsProbe()) {
    // The label is used up here, so a later probe passes only after marks_paid has run again.
    if (call.e.GetLabel() != 1) return false;
    call.e.SetLabel(0);
    // Zero free zones is allowed because banishing a monster from a main zone opens one; at -1,
    // even that leaves 0 for 1 summon.
    return Duel::GetLocationCount(call.tp, LOCATION_MZONE) > -1 && !banishable(call).empty() &&
           Duel::IsExistingMatchingCard(fusions);
  }
  Card fusion = step::SelectOne(call.tp, HINTMSG_CONFIRM, fusions);
  if (!fusion) return false;
  Duel::ConfirmCards(call.Opponent(), fusion);
  // A material_count of 3 caps the banishing at 3, and one of 6 is cut to 5.
  int most = std::min(fusion.GetMetatable().material_count, 5);
  if (step::IsOneAtATime(call.tp)) most = 1;
  Group pool = Duel::GetMatchingGroup(materials_of(call, fusion));
  Group banished = aux::SelectUnselectGroup(
      call.tp, banishable(call),
      {.max = most, .check = zone_check(call.tp, pool), .hint = HINTMSG_REMOVE});
  Duel::Remove(banished, POS_FACEUP, REASON_COST);
  Duel::SetTargetCard(fusion);
  Duel::SetTargetParam(banished.size());
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(banished.size(), call.tp, kMaterialPlaces));
  return true;
}

static void spop(const Call& call) {
  LinkInfo link = Duel::GetChainInfo(0);
  int count = link.target_param;
  int room = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  if (step::IsOneAtATime(call.tp)) room = std::min(room, 1);
  Card fusion = link.target_cards.GetFirst();
  // All or nothing: with 3 banished and only 2 zones left, nothing is summoned.
  if (!fusion || count > room) return;
  Group pool = Duel::GetMatchingGroup(materials_of(call, fusion, aux::NecroValleyFilter()));
  Group picked = aux::SelectUnselectGroup(
      call.tp, pool, {.min = count, .check = aux::dncheck, .hint = HINTMSG_SPSUMMON});
  if (!picked.empty()) Duel::SpecialSummon(picked, call.tp);
}

static bool tdfilter(Card c) {
  return c.IsFaceup() && c.IsSetCard(SET_OJAMA) && c.IsMonster() && c.IsAbleToDeck();
}

static bool tdtg(const Call& call) {
  Query banished = Own(call.tp, LOCATION_REMOVED).Where(tdfilter);
  if (call.chkc) return banished.Matches(call.chkc);
  if (call.IsProbe()) {
    return Duel::IsPlayerCanDraw(call.tp, 1) && Duel::IsExistingTarget(banished, 3);
  }
  Duel::Hint(HINT_OPSELECTED, call.Opponent(), call.e.GetDescription());
  Group g = step::Target(call.tp, HINTMSG_TODECK, banished, 3);
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(g));
  Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, 1));
  return true;
}

static void tdop(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  if (targets.empty()) return;
  // The draw depends on at least one target having gone back.
  if (step::ReturnToDeck(call.tp, targets) > 0) {
    Duel::BreakEffect();
    Duel::Draw(call.tp, 1, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCost(marks_paid)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK | CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(Cost::SelfBanish)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_OJAMA}}; }

}  // namespace c2390019
