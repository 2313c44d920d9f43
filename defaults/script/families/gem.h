// The Gem and Gem-Knight cards: Fusion Summons of Gem-Knight Fusion monsters, searches, and
// monsters that revive Normal monsters and return to the hand.
#pragma once

#include "card_script.h"

namespace gem {

inline bool IsGem(Card c) { return c.IsSetCard(SET_GEM); }
inline bool IsGemKnight(Card c) { return c.IsSetCard(SET_GEM_KNIGHT); }
inline bool IsGemKnightMonster(Card c) { return c.IsMonster() && IsGemKnight(c); }

// From the Extra Deck, only by Fusion Summon; anywhere else, any Special Summon passes.
inline bool FusionOnly(Effect e, Effect, Player, SummonType type) {
  return !e.GetHandler().IsLocation(LOCATION_EXTRA) ||
         (type & SUMMON_TYPE_FUSION) == SUMMON_TYPE_FUSION;
}

inline void AddFusionOnlyRule(Card c) {
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(FusionOnly)
      .Register();
}

// Adds 1 card that passes `filter` from the Deck to the hand and shows it; the declaration names
// player 0.
inline Action SearchDeck(Filter filter) {
  auto query = [filter](const Call& call) {
    return Own(call.tp, LOCATION_DECK).Where(filter).Where(&Card::IsAbleToHand);
  };
  return {CATEGORY_TOHAND | CATEGORY_SEARCH, EFFECT_FLAG_NONE,
          [query](const Call& call) {
            if (call.IsProbe()) return Duel::IsExistingMatchingCard(query(call));
            Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
            return true;
          },
          [query](const Call& call) { step::AddToHand(call.tp, query(call)); }};
}

}  // namespace gem
