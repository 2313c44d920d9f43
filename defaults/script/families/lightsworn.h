// What the Lightsworn cards share: the count of Lightsworn monster names among a group of cards,
// and the two mills of the top of their controller's Deck, at the End Phase of that player's turn
// and whenever that player activates another Lightsworn monster's effect.
#pragma once

#include "card_script.h"

namespace lightsworn {

inline bool Is(Card c) { return c.IsSetCard(SET_LIGHTSWORN); }
inline bool IsMonster(Card c) { return Is(c) && c.IsMonster(); }

// Copies of one card count once.
inline int NameCount(const Group& cards) { return cards.GetClassCount(&Card::GetCode); }

// The Lightsworn monster names in the Graveyard of the monster's current controller, times 300.
inline int GraveNamesBonus(Effect, Card c) {
  return 300 *
         NameCount(Duel::GetMatchingGroup(Own(c.GetControler(), LOCATION_GRAVE).Where(IsMonster)));
}

// Declared without looking at the Deck: the mill sends what the Deck holds.
inline Callback MillTarget(int count) {
  return [count](const Call& call) {
    if (call.IsProbe()) return true;
    Duel::SetOperationInfo(CATEGORY_DECKDES, Amount(call.tp, count));
    return true;
  };
}

inline Callback MillOperation(int count) {
  return [count](const Call& call) { Duel::DiscardDeck(call.tp, count, REASON_EFFECT); };
}

// "During your End Phase: send the top `count` cards of your Deck to the Graveyard."
inline Effect AddEndPhaseMill(Card c, StringId description, int count) {
  return ForcedTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(description)
      .SetCategory(CATEGORY_DECKDES)
      .SetCountLimit(1)
      .SetCondition(
          [](const Call& call) { return Duel::GetTurnPlayer() == call.Handler().GetControler(); })
      .SetTarget(MillTarget(count))
      .SetOperation(MillOperation(count))
      .Register();
}

// "If you activate another Lightsworn monster's effect: send the top `count` cards of your Deck to
// the Graveyard."
inline Effect AddChainingMill(Card c, StringId description, int count) {
  return ForcedTrigger(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(description)
      .SetCategory(CATEGORY_DECKDES)
      .SetCountLimit(1)
      .SetCondition([](const Call& call) {
        Card activated = call.re.GetHandler();
        Card self = call.Handler();
        return call.re.IsMonsterEffect() && activated != self && Is(activated) &&
               activated.IsControler(self.GetControler());
      })
      .SetTarget(MillTarget(count))
      .SetOperation(MillOperation(count))
      .Register();
}

}  // namespace lightsworn
