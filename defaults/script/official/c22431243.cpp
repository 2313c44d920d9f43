// Tribute 1 Reptile monster: Special Summon 1 Dinosaur monster from your hand.
#include "families/paid_summoning_spells.h"

namespace c22431243 {

// Summons a Dinosaur from the hand at the price of a Reptile: the cost is paid first, the target
// step declares the summon, and the Dinosaur is picked only on resolution.
constexpr Passcode id = 22431243;

static bool is_dinosaur(Card c) { return c.IsRace(RACE_DINOSAUR); }

static bool cost(const Call& call) {
  Player tp = call.tp;
  // Your own Reptile passes in any position, but one the other player controls must be face-up.
  auto reptile = [tp](Card c) {
    return c.IsRace(RACE_REPTILE) && (c.IsControler(tp) || c.IsFaceup());
  };
  return aux::TributeFreeingAZone(call, reptile, aux::TributeForms::kPlain);
}

static bool target(const Call& call) {
  return paid_summoning_spells::DeclareFromHand(call, is_dinosaur);
}

static void activate(const Call& call) {
  step::SummonOne(call, Own(call.tp, LOCATION_HAND).Where(is_dinosaur));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22431243
