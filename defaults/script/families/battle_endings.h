// What the answers to the late steps of a battle share.
#pragma once

#include "card_script.h"

namespace battle_endings {

// The negation of a battle opponent that outlives its destruction and its arrival in the
// Graveyard, and ends when it is placed on the field, goes to the Deck or hand, is banished, is
// turned face-down or becomes material.
constexpr ResetFlags kNegatedUntilMoved =
    RESET_EVENT | ((RESETS_STANDARD | RESET_OVERLAY) & ~(RESET_LEAVE | RESET_TOGRAVE));

// A condition's last step: the monster found is kept as the trigger's label object, for its
// target and operation, and must exist.
inline bool Keep(const Call& call, Card monster) {
  if (!monster) return false;
  call.e.SetLabelObject(monster);
  return true;
}

// A condition's step for a trigger at the end of the Damage Step: this card as the battle left it,
// still in it or destroyed by it, known again by its field id. One that left the field otherwise
// (banished and returned, or sent on), before the end of the Damage Step or since, battled nothing,
// whatever the battle's records still name.
inline bool KeepSelf(const Call& call) {
  Card c = call.Handler();
  if (!c.IsRelateToBattle() && !c.IsBattleDestroyed()) return false;
  call.e.SetLabel(c.GetRealFieldID());
  return true;
}

inline bool StillSelf(const Call& call) {
  return call.Handler().GetRealFieldID() == call.e.GetLabel();
}

// The monster that the condition kept, while it is still in the battle. Otherwise empty.
inline Card KeptInBattle(const Call& call) {
  Card monster = call.e.GetLabelObject<Card>();
  return monster && monster.IsRelateToBattle() ? monster : Card();
}

// A target step that declares the category on the kept monster.
inline bool DeclareOnKept(const Call& call, Category category) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(category, TheCards(call.e.GetLabelObject<Card>()));
  return true;
}

}  // namespace battle_endings
