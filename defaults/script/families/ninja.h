// What the Ninja cards share: the Fusion Monsters' materials and contact summon, and the cards that
// the family pays with or fetches, a Ninja monster or any Ninjitsu Art card.
#pragma once

#include "card_script.h"

namespace ninja {

inline bool Is(Card c) { return c.IsSetCard(SET_NINJA); }
inline bool IsFaceupMonster(Card c) { return c.IsFaceup() && c.IsMonster() && Is(c); }
// A Ninja monster or a Ninjitsu Art card.
inline bool IsOwnCard(Card c) { return (c.IsMonster() && Is(c)) || c.IsSetCard(SET_NINJITSU_ART); }

// A Ninja whose Type no other chosen material has.
inline bool FusionMaterial(Card c, const AsMaterial& as, const Group& chosen) {
  if (!c.IsSetCard(SET_NINJA, as)) return false;
  Race race = c.GetRace(as);
  return !chosen.IsExists([&](Card other) { return other != c && other.IsRace(race, as); });
}

inline Group ContactPool(Player tp) { return Duel::GetReleaseGroup(tp); }

inline void ContactRelease(const Call&, const Group& materials, Card) {
  Duel::Release(materials, REASON_COST | REASON_MATERIAL);
}

// A Fusion Summon, or any Special Summon once it has left the Extra Deck.
inline bool SummonLimit(Effect e, Effect, Player, SummonType type) {
  return !e.GetHandler().IsLocation(LOCATION_EXTRA) ||
         (type & SUMMON_TYPE_FUSION) == SUMMON_TYPE_FUSION;
}

// 2 Ninja monsters with different Types, by Fusion Summon or by Tributing them from the field.
inline void AddFusionProcedures(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixN(c, Fusion::Material(FusionMaterial), 2);
  Fusion::AddContactProc(c, ContactPool, ContactRelease, SummonLimit);
}

}  // namespace ninja
