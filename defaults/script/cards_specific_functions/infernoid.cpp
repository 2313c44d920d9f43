// The Infernoid monsters' summon procedure, which banishes others of their kind.
#include "card_script.h"

namespace Infernoid {
namespace {

// Registers a summon procedure that is paid by banishing Infernoid monsters and is open only while
// the player's face-up Effect Monsters total at most 8 stars. The places to pay from are worked
// out from the call, so they follow the effects then on the player and the card.
constexpr Passcode kInfernoidPaysFromField = 34822850;  // on the monster to be summoned
constexpr int kInfernoidStarLimit = 8;

Location PaymentPlaces(Card c, Player tp) {
  // This effect swaps the Graveyard for the field, and the card's own permission no longer
  // matters.
  if (Duel::IsPlayerAffectedByEffect(tp, kBanishFromFieldInstead)) {
    return LOCATION_HAND | LOCATION_MZONE;
  }
  Location places = LOCATION_HAND | LOCATION_GRAVE;
  return c.IsHasEffect(kInfernoidPaysFromField) ? places | LOCATION_MZONE : places;
}

Query Payments(const Call& call) {
  return Own(call.tp, PaymentPlaces(call.c, call.tp)).Where([](Card other) {
    return other.IsSetCard(SET_INFERNOID) && other.IsMonster();
  });
}

int StarsOfEffectMonsters(Player tp) {
  return Duel::GetFieldGroup(tp, LOCATION_MZONE).GetSum([](Card c) {
    // Skipped monsters add 0. A Level 4 and a Rank 4 monster make 8, which still passes.
    if (c.IsFacedown() || !c.IsEffectMonster()) return 0;
    return c.IsType(TYPE_XYZ) ? c.GetRank() : c.GetLevel();
  });
}

}  // namespace

void RegisterSummonProcedure(Card c, int monsters_to_banish) {
  auto has_few_stars = [](const Call& call) {
    return StarsOfEffectMonsters(call.tp) <= kInfernoidStarLimit;
  };
  Location range = monsters_to_banish > 1 ? LOCATION_HAND | LOCATION_GRAVE : LOCATION_HAND;
  c.AddMustBeSpecialSummoned();
  PaidProcedure(c, range, price::Banish(Payments, {.min = monsters_to_banish}).If(has_few_stars))
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .Register();
}

}  // namespace Infernoid
