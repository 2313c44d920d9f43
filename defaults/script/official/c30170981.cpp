// This card cannot be Set. It can only be Special Summoned by the card that places the Spirit
// Message cards.
#include "card_script.h"

namespace c30170981 {

constexpr Passcode id = 30170981;

constexpr SummonType kPlacedSummon = SUMMON_TYPE_SPECIAL + 181;

static bool spcost(Effect, Card, Player, SummonType type) { return type == kPlacedSummon; }

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_CANNOT_SSET).Register();
  SingleEffect(c, EFFECT_SPSUMMON_COST).SetCost(spcost).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30170981
