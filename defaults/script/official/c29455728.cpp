// 2 Photon monsters
// You can Tribute this Fusion Summoned card; Special Summon the monsters that were used as its
// Fusion Materials from your Graveyard.
#include "families/photon.h"

namespace c29455728 {

constexpr Passcode id = 29455728;

// A material that lies in the Graveyard since this card's Fusion Summon, and can still be used.
static bool fits(const Call& call, Card fusion, const Group& materials, Card m) {
  return m.IsControler(call.tp) && m.IsLocation(LOCATION_GRAVE) && m.IsReason(REASON_FUSION) &&
         m.IsReason(REASON_MATERIAL) && m.GetReasonCard() == fusion &&
         m.IsCanBeSpecialSummoned(call.e, call.tp) &&
         fusion.CheckFusionMaterial(materials, {.player = PLAYER_NONE, .required = m});
}

// Its materials as the effect is activated: once this card moves on from the Graveyard, it no
// longer tells what they were.
struct Revival {
  Group materials;
};

static bool all_fit(const Call& call, Card fusion, const Group& materials) {
  return !materials.IsExists([&](Card m) { return !fits(call, fusion, materials, m); });
}

static bool sptg(const Call& call) {
  Card c = call.Handler();
  Group materials = c.GetMaterial();
  int n = materials.size();
  if (call.IsProbe()) {
    int zones = Duel::GetLocationCount(call.tp, LOCATION_MZONE) + (c.GetSequence() < 5 ? 1 : 0);
    return n > 0 && zones >= n && !step::IsOneAtATime(call.tp) && c.IsFusionSummoned() &&
           all_fit(call, c, materials);
  }
  call.e.GetChainData<Revival>().materials = materials;
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(materials));
  return true;
}

static void spop(const Call& call) {
  if (step::IsOneAtATime(call.tp)) return;
  Group materials = call.e.GetChainData<Revival>().materials;
  int n = materials.size();
  if (Duel::GetLocationCount(call.tp, LOCATION_MZONE) < n ||
      !all_fit(call, call.Handler(), materials)) {
    return;
  }
  Duel::SpecialSummon(materials, call.tp);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixN(c, material::OfArchetype(SET_PHOTON), 2);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCost(Cost::SelfTribute)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_PHOTON},
          .material_setcode = {SET_PHOTON}};
}

}  // namespace c29455728
