// What the monsters that answer the early steps of their battles share.
#pragma once

#include "card_script.h"

namespace battle_starters {

// A target step that declares the destruction of the attacked monster.
inline bool DeclareDestroyingTheAttacked(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(Duel::GetAttackTarget()));
  return true;
}

}  // namespace battle_starters
