// Fusion Summon 1 Salamangreat Fusion monster from your Extra Deck, using monsters from your hand
// or field as material; face-up monsters your opponent controls can also be used as material. You
// can only activate 1 card of this name per turn.
#include "families/salamangreat.h"

namespace c25800447 {

constexpr Passcode id = 25800447;

static Group theirs(const Call& call) {
  return Duel::GetMatchingGroup(
      Opposing(call.tp, LOCATION_ONFIELD).Where(Fusion::IsMonsterFilter(&Card::IsFaceup)));
}

static void initial_effect(Card c) {
  Fusion::CreateSummonEff(c, {.fusfilter = salamangreat::Is, .extrafil = theirs})
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SALAMANGREAT}};
}

}  // namespace c25800447
