// What the Madolche cards share: the rule that sends one back to the Deck when the opponent
// destroys it.
#pragma once

#include "card_script.h"

namespace madolche {

inline bool Is(Card c) { return c.IsSetCard(SET_MADOLCHE); }
inline bool IsMonster(Card c) { return Is(c) && c.IsMonster(); }
inline bool IsFaceupMonster(Card c) { return c.IsFaceup() && IsMonster(c); }

// When this card you control is destroyed by your opponent's card and sent to the Graveyard:
// shuffle it into the Deck. Wherever it was destroyed, the hand included.
inline Effect AddReturnRule(Card c, Passcode id) {
  return ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK)
      .SetCondition([](const Call& call) {
        Card self = call.Handler();
        return self.IsReason(REASON_DESTROY) && self.GetReasonPlayer() != call.tp &&
               self.IsPreviousControler(call.tp);
      })
      .SetTarget([](const Call& call) {
        if (call.IsProbe()) return true;
        return step::DeclareSelf(call, CATEGORY_TODECK, PLAYER_0);
      })
      .SetOperation([](const Call& call) {
        if (Card self = step::RelatedSelf(call)) {
          Duel::SendtoDeck(self, SEQ_DECKSHUFFLE, REASON_EFFECT);
        }
      })
      .Register();
}

}  // namespace madolche
