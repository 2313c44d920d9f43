// What the GOAT variants of the Union dragon line share: the Fusion monsters that summon themselves
// by banishing their materials and discard to destroy, and the test of an equipped Union monster.
#pragma once

#include "card_script.h"

namespace goat_union_dragons {

// The card that takes a Union monster from the opponent and marks it as its equipment.
constexpr Passcode kUnionTaker = 11743119;

// Equipped as a Union monster, or taken and marked by kUnionTaker.
inline bool IsEquippedUnion(Card c) {
  return static_cast<bool>(c.IsHasEffect(EFFECT_UNION_STATUS)) || c.GetFlagEffect(kUnionTaker) != 0;
}

// The monsters of the player's Monster Zone that can be banished for the summon.
inline Group OwnMonsters(Player tp) {
  return Duel::GetMatchingGroup(Own(tp, LOCATION_MZONE).Where(&Card::IsAbleToRemoveAsCost));
}

// Summoned only by banishing its materials from your Monster Zone; discard 1 card, then target 1
// card your opponent controls of the kind that `kind` accepts; destroy it, if it still is.
inline void AddFusionLine(Card c, Passcode id, std::initializer_list<Fusion::Material> materials,
                          Location places, Filter kind) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, materials);
  Fusion::AddContactProc(c, OwnMonsters, Fusion::BanishAsCost);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCost(Cost::Discard())
      .Does(action::DestroyTarget(Theirs(places, kind)))
      .SetOperation([kind](const Call& call) {
        Card tc = step::RelatedTarget(call);
        if (tc && (!kind || kind(tc))) Duel::Destroy(tc, REASON_EFFECT);
      })
      .Register();
}

}  // namespace goat_union_dragons
