// What the Mitsurugi cards share: the search that a large Mitsurugi monster makes when it is
// Tributed, after which it may come back.
#pragma once

#include "card_script.h"

namespace mitsurugi {

inline bool Is(Card c) { return c.IsSetCard(SET_MITSURUGI); }

// If this card is Tributed: add 1 Mitsurugi card of another name from the Deck to the hand, then
// you can Special Summon this card.
inline Effect AddTributedSearch(Card c, Passcode id, CountCode count, StringId description,
                                StringId question) {
  auto searched = [id](const Call& call) {
    return Own(call.tp, LOCATION_DECK).Where([id](Card t) {
      return Is(t) && !t.IsCode(id) && t.IsAbleToHand();
    });
  };
  auto target = [searched](const Call& call) {
    if (call.IsProbe()) return Duel::IsExistingMatchingCard(searched(call));
    Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
    Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.Handler()));
    return true;
  };
  auto operation = [searched, question](const Call& call) {
    Card card = step::SelectOne(call.tp, HINTMSG_ATOHAND, searched(call));
    if (!card || Duel::SendtoHand(card, REASON_EFFECT) == 0) return;
    Duel::ConfirmCards(call.Opponent(), card);
    Card c = call.Handler();
    if (!step::HasRoom(call.tp) || !c.IsRelateToEffect(call.e) ||
        !c.IsCanBeSpecialSummoned(call.e, call.tp) || !aux::nvfilter(c) ||
        !Duel::SelectYesNo(call.tp, question)) {
      return;
    }
    Duel::BreakEffect();
    Duel::SpecialSummon(c, call.tp);
  };
  return OptionalTrigger(c, EVENT_RELEASE)
      .SetDescription(description)
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, count)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

}  // namespace mitsurugi
