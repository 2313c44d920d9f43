// Fusion Summon 1 monster that must be Special Summoned with CARD_DARK_FUSION, by banishing its
// materials from your hand or Graveyard.
#include "card_script.h"

namespace c12071500 {

constexpr Passcode id = 12071500;

constexpr Location kPlaces = LOCATION_HAND | LOCATION_GRAVE;

static bool fusfilter(Card c) { return c.GetMetatable().dark_calling; }

static Group materials(const Call& call) {
  return Duel::GetMatchingGroup(
      Own(call.tp, kPlaces).Where(Fusion::IsMonsterFilter(&Card::IsAbleToRemove)));
}

static void declare(const Call& call) {
  Duel::SetOperationInfo(CATEGORY_REMOVE, CardsFrom(1, call.tp, kPlaces));
}

static void initial_effect(Card c) {
  Fusion::RegisterSummonEff(c, {.fusfilter = fusfilter,
                                .matfilter = Fusion::InHandMat(&Card::IsAbleToRemove),
                                .extrafil = materials,
                                .extraop = Fusion::BanishMaterial,
                                .flags = FUSPROC_NOLIMIT,
                                .extratg = declare});
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_DARK_FUSION}};
}

}  // namespace c12071500
