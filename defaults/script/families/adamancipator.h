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

// The monster's effect in the Monster Zone, once per turn: with 5 or more cards in your Deck,
// excavate as above for a monster that passes the filter. Its question is description 2.
inline void AddExcavation(Card c, Passcode id, bool (*filter)(Card)) {
  auto target = [](const Call& call) {
    if (call.IsProbe()) return Duel::GetFieldGroupCount(call.tp, LOCATION_DECK) >= 5;
    Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_DECK));
    return true;
  };
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, {id, 1})
      .SetTarget(target)
      .SetOperation(
          [id, filter](const Call& call) { ExcavateAndSummon(call, filter, aux::Stringid(id, 2)); })
      .Register();
}

}  // namespace adamancipator
