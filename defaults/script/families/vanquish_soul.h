// What the Vanquish Soul cards share: the search when a monster is summoned, each monster's limit
// of one effect per chain, and the reveal of monsters of given Attributes from the hand.
#pragma once

#include "card_script.h"

namespace vanquish_soul {

inline bool Is(Card c) { return c.IsSetCard(SET_VANQUISH_SOUL); }
inline bool IsFaceupMonster(Card c) { return c.IsFaceup() && c.IsMonster() && Is(c); }

// Monsters in your hand of one of these Attributes that are not yet revealed.
inline Query Unrevealed(Player tp, Attribute attributes) {
  return Own(tp, LOCATION_HAND).Where([attributes](Card c) {
    return c.IsMonster() && c.IsAttribute(attributes) && !c.IsPublic();
  });
}

// A set of 1 or 2 unrevealed monsters that holds both Attributes.
inline Pick BothAttributes(Attribute first, Attribute second) {
  auto holds_both = [first, second](const Group& g) {
    return Verdict(g.IsExists([first](Card c) { return c.IsAttribute(first); }) &&
                   g.IsExists([second](Card c) { return c.IsAttribute(second); }));
  };
  return {.min = 1, .max = 2, .check = holds_both, .hint = HINTMSG_CONFIRM, .stop = holds_both};
}

inline bool CanRevealBoth(Player tp, Attribute first, Attribute second) {
  return aux::CanSelectGroup(Duel::GetMatchingGroup(Unrevealed(tp, first | second)),
                             BothAttributes(first, second));
}

// Shows them to the opponent; they stay in the hand, which is shuffled.
inline void Show(Player tp, const Group& cards) {
  Duel::ConfirmCards(tp.Opponent(), cards);
  Duel::ShuffleHand(tp);
}

inline void RevealOne(Player tp, Attribute attribute) {
  Show(tp, step::Select(tp, HINTMSG_CONFIRM, Unrevealed(tp, attribute)));
}

inline void RevealBoth(Player tp, Attribute first, Attribute second) {
  Show(tp, aux::SelectUnselectGroup(tp, Duel::GetMatchingGroup(Unrevealed(tp, first | second)),
                                    BothAttributes(first, second)));
}

// If this card is Normal or Special Summoned: add 1 card that passes the filter from your Deck to
// your hand, once per turn by passcode and once per chain for the monsters of this name.
inline void AddSummonSearch(Card c, Passcode id, Filter searched) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, searched), action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCost(Cost::HardOncePerChain(id))
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

}  // namespace vanquish_soul
