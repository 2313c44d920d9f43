// What the Purrely cards share: the test of membership, and the discard for a Level 1 Purrely
// monster that two of their Quick-Play Spells offer once they have done their own part.
#pragma once

#include "card_script.h"

namespace purrely {

inline bool Is(Card c) { return c.IsSetCard(SET_PURRELY); }
inline bool IsQuickPlaySpell(Card c) { return Is(c) && c.IsQuickPlaySpell(); }

inline Query LevelOneFromDeck(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([summonable = step::Summonable(call)](Card c) {
    return Is(c) && c.IsMonster() && c.IsLevel(1) && summonable(c);
  });
}

// "Then you can discard 1 card; Special Summon 1 Level 1 Purrely monster from your Deck." Which
// cards can be discarded is the card's own test.
inline void OfferDiscardForLevelOne(const Call& call, StringId question, Filter discardable) {
  if (!Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_HAND).Where(discardable)) ||
      !step::HasRoom(call.tp) || !Duel::IsExistingMatchingCard(LevelOneFromDeck(call)) ||
      !Duel::SelectYesNo(call.tp, question)) {
    return;
  }
  Duel::BreakEffect();
  if (Duel::DiscardHand(call.tp, discardable, 1, 1, REASON_EFFECT | REASON_DISCARD) == 0) return;
  if (Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, LevelOneFromDeck(call))) {
    Duel::SpecialSummon(monster, call.tp);
  }
}

}  // namespace purrely
