// What the Evolsaur and Evoltile cards share. The Evoltiles mark the monsters they Special Summon
// with a summon type of their own, between SUMMON_TYPE_SPECIAL + 150 and + 179, and an Evolsaur so
// summoned gains its effect (aux::evospcon).
#pragma once

#include "card_script.h"

namespace evolsaur {

// The summon types that the summoners write.
inline constexpr SummonType kFromTribute = static_cast<SummonType>(151);
inline constexpr SummonType kFromNormalSummon = static_cast<SummonType>(152);
inline constexpr SummonType kFromDestruction = static_cast<SummonType>(153);
// Outside the band: a monster so summoned gains no effect.
inline constexpr SummonType kFromEvolsaur = static_cast<SummonType>(181);

inline bool IsFireDinosaur(Card c) {
  return c.IsRace(RACE_DINOSAUR) && c.IsAttribute(ATTRIBUTE_FIRE) && c.IsLevelBelow(6);
}

// A Reptile monster that can be Tributed for a summon to the player's field: with no Main Monster
// Zone free (`zones` below 1), only one of the player's own in a Main Monster Zone frees one.
inline Filter ReptileTribute(Player tp, int zones, Filter also = {}) {
  return [tp, zones, also](Card c) {
    return c.IsRace(RACE_REPTILE) && (zones > 0 || (c.IsControler(tp) && c.GetSequence() < 5)) &&
           (c.IsControler(tp) || c.IsFaceup()) && (!also || also(c));
  };
}

// The target and the operation of a summoner that Special Summons 1 card from the hand that
// passes the filter, with the summoner's own summon type.
inline Callback HandSummonTarget(Filter filter, SummonType type) {
  return [filter, type](const Call& call) {
    if (call.IsProbe()) {
      return step::CanSummonOne(call, Own(call.tp, LOCATION_HAND).Where(filter), {.type = type});
    }
    Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_HAND));
    return true;
  };
}

inline Callback HandSummonOperation(Filter filter, SummonType type) {
  return [filter, type](const Call& call) {
    step::SummonOne(call, Own(call.tp, LOCATION_HAND).Where(filter), {.type = type});
  };
}

}  // namespace evolsaur
