// What the Mermail cards share: the archetype test and the cost of discarding WATER monsters.
#pragma once

#include "card_script.h"

namespace mermail {

inline bool Is(Card c) { return c.IsSetCard(SET_MERMAIL); }
inline bool IsMonster(Card c) { return Is(c) && c.IsMonster(); }
inline bool IsFaceupMonster(Card c) { return c.IsFaceup() && IsMonster(c); }

inline bool IsWater(Card c) { return c.IsAttribute(ATTRIBUTE_WATER); }

// Discard that many WATER cards from the hand, other than this card.
inline Callback DiscardWater(int count) { return Cost::DiscardOtherToGrave(IsWater, count); }

// "Special Summon this card from your hand", marked as a summon by its own effect, so that its
// search answers only that summon.
inline bool OwnSummonTarget(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_MZONE) > 0 &&
           call.Handler().IsCanBeSpecialSummoned(call.e, call.tp, {.type = kOwnEffectSummon});
  }
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

inline void OwnSummonOperation(const Call& call) {
  if (Card c = step::RelatedSelf(call)) {
    Duel::SpecialSummon(c, call.tp, {.type = kOwnEffectSummon});
  }
}

}  // namespace mermail
