// What the Prank-Kids cards share.
#pragma once

#include "card_script.h"

namespace prank_kids {

inline bool Is(Card c) { return c.IsSetCard(SET_PRANK_KIDS); }

// The pair that the two Extra Deck monsters take back from the Graveyard: two cards of two names.
inline Pick PairPick(StringId hint) { return {.min = 2, .check = aux::dncheck, .hint = hint}; }

// Targets such a pair from the pool and declares it under the category.
inline bool TargetPair(const Call& call, const Query& pool, Category category, StringId hint) {
  Group pair = aux::SelectUnselectGroup(call.tp, Duel::GetMatchingGroup(pool), PairPick(hint));
  Duel::SetTargetCard(pair);
  Duel::SetOperationInfo(category, TheCards(pair));
  return true;
}

}  // namespace prank_kids
