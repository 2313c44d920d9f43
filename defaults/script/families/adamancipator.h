// What the Adamancipator cards share.
#pragma once

#include "card_script.h"

namespace adamancipator {

inline bool IsMember(Card c) { return c.IsSetCard(SET_ADAMANCIPATOR); }

// Excavate the top 5 cards of your Deck; with a free Main Monster Zone you can Special Summon 1 of
// them that passes the filter. The others go to the bottom of the Deck in the order you choose.
inline void ExcavateAndSummon(const Call& call, const Filter& filter, StringId question) {
  if (Duel::GetFieldGroupCount(call.tp, LOCATION_DECK) == 0) return;
  Duel::ConfirmDecktop(call.tp, 5);
  Group excavated = Duel::GetDecktopGroup(call.tp, 5);
  int left = excavated.size();
  if (step::HasRoom(call.tp)) {
    Filter summonable = step::Summonable(call);
    Group candidates = excavated.Match([&](Card c) { return filter(c) && summonable(c); });
    if (!candidates.empty() && Duel::SelectYesNo(call.tp, question)) {
      Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, candidates);
      if (monster) {
        Duel::DisableShuffleCheck();
        --left;
        Duel::SpecialSummon(monster, call.tp);
      }
    }
  }
  if (left <= 0) return;
  if (Duel::GetFieldGroupCount(call.tp, LOCATION_DECK) > left)
    Duel::MoveToDeckBottom(left, call.tp);
  Duel::SortDeckbottom(call.tp, call.tp, left);
}

}  // namespace adamancipator
