// Once per turn: you can Tribute 1 Reptile monster and discard 1 card; Special Summon 1 Level 6 or
// lower FIRE Dinosaur monster from your Deck. Once per turn, from your Graveyard: you can banish
// this card, then target 1 Dragon Xyz Monster you control that has no material; attach 1 or 2
// Reptile or Dinosaur cards with different names from your hand or Graveyard to it.
#include "families/evolsaur.h"

namespace c13046291 {

constexpr Passcode id = 13046291;

static Query dinosaurs(const Call& call) {
  return Own(call.tp, LOCATION_DECK)
      .Where(evolsaur::IsFireDinosaur)
      .Where(step::Summonable(call, {.type = evolsaur::kFromTribute}));
}

static bool spcost(const Call& call) {
  int zones = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  bool summonable = Duel::IsExistingMatchingCard(dinosaurs(call));
  TributeOptions tributes = {.filter = evolsaur::ReptileTribute(
                                 call.tp, zones, [summonable](Card) { return summonable; })};
  if (call.IsProbe()) {
    return zones > -1 && Duel::CheckReleaseGroupCost(call.tp, tributes) &&
           Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_HAND).Where(&Card::IsDiscardable));
  }
  Duel::Release(Duel::SelectReleaseGroupCost(call.tp, tributes), REASON_COST);
  Duel::DiscardHand(call.tp, &Card::IsDiscardable, 1, 1, REASON_COST | REASON_DISCARD);
  return true;
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_MZONE) > -1 &&
           Duel::IsExistingMatchingCard(dinosaurs(call));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void spop(const Call& call) {
  step::SummonOne(call, Own(call.tp, LOCATION_DECK).Where(evolsaur::IsFireDinosaur),
                  {.type = evolsaur::kFromTribute});
}

static bool xyzfilter(Card c) {
  return c.IsFaceup() && c.IsRace(RACE_DRAGON) && c.IsType(TYPE_XYZ) && c.GetOverlayCount() == 0;
}

static Query xyzs(const Call& call) { return Own(call.tp, LOCATION_MZONE).Where(xyzfilter); }

static Query materials(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_GRAVE).Where([](Card c) {
    return c.IsRace(RACE_REPTILE | RACE_DINOSAUR);
  });
}

// Both the cost and the target ask for a Dragon Xyz Monster to target and a card to attach; this
// card, still in the Graveyard, may be that card.
static bool can_attach(const Call& call) {
  return Duel::IsExistingTarget(xyzs(call)) && Duel::IsExistingMatchingCard(materials(call));
}

static bool matcost(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return c.IsAbleToRemoveAsCost() && can_attach(call);
  Duel::Remove(c, POS_FACEUP, REASON_COST);
  return true;
}

static bool mattg(const Call& call) {
  if (call.chkc) return xyzs(call).Matches(call.chkc);
  if (call.IsProbe()) return can_attach(call);
  step::Target(call.tp, HINTMSG_TARGET, xyzs(call));
  return true;
}

static void matop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc || tc.IsImmuneToEffect(call.e)) return;
  Group pool = Duel::GetMatchingGroup(materials(call));
  if (pool.empty()) return;
  Group chosen = aux::SelectUnselectGroup(
      call.tp, pool, {.min = 1, .max = 2, .check = aux::dncheck, .hint = HINTMSG_ATTACH});
  if (!chosen.empty()) Duel::Overlay(tc, chosen);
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

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCost(matcost)
      .SetTarget(mattg)
      .SetOperation(matop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13046291
