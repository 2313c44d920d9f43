// What the K9 cards share: the test of membership, and how two of them put a monster under an Xyz
// Monster that they summon from the Extra Deck.
#pragma once

#include "card_script.h"

namespace k9 {

inline bool Is(Card c) { return c.IsSetCard(SET_K9); }
inline bool IsMonster(Card c) { return Is(c) && c.IsMonster(); }
inline bool IsQuickPlaySpell(Card c) { return Is(c) && c.IsQuickPlaySpell(); }

// No other card must be used as Xyz Material: none is, or the monster itself is the one.
inline bool MayBeMaterial(Player tp, Card monster) {
  Group must = aux::GetMustBeMaterialGroup(tp, REASON_XYZ);
  return must.empty() || (must.size() == 1 && must.IsContains(monster));
}

// Whether `xyz`, from the Extra Deck, could be summoned on top of `material`.
inline bool CanGoOnTop(const Call& call, Card material, Card xyz) {
  return Duel::GetLocationCountFromEx(call.tp, material, xyz) > 0 &&
         material.IsCanBeXyzMaterial(xyz, call.tp) &&
         xyz.IsCanBeSpecialSummoned(call.e, call.tp, {.type = SUMMON_TYPE_XYZ});
}

// Attaches the material to the Xyz Monster and summons it as an Xyz Summon; with `pause`, the
// summon follows the attaching as a separate step. True when it arrived.
inline bool SummonOnTop(const Call& call, Card material, Card xyz, bool pause) {
  xyz.SetMaterial(material);
  Duel::Overlay(xyz, material);
  if (pause) Duel::BreakEffect();
  if (Duel::SpecialSummon(xyz, call.tp, {.type = SUMMON_TYPE_XYZ}) == 0) return false;
  xyz.CompleteProcedure();
  return true;
}

}  // namespace k9
