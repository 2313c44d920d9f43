// What the Mekk-Knight cards share: the summon into a busy column, and the search for a Mekk-Knight
// monster of another name.
#pragma once

#include "card_script.h"

namespace mekk_knight {

inline bool IsMonster(Card c) { return c.IsSetCard(SET_MEKK_KNIGHT) && c.IsMonster(); }

// The Monster Zones of the summoned card's controller in the columns that already hold 2 or more
// cards, on either field.
inline ProcedureValue BusyColumns(Effect, Card c) {
  Player controller = c.GetControler();
  Zones zones = 0;
  for (Card card : Duel::GetMatchingGroup(Both(LOCATION_ONFIELD))) {
    if (card.GetColumnGroupCount() > 0) {
      zones |= card.GetColumnZone(LOCATION_MZONE, 0, 0, controller);
    }
  }
  return {SUMMON_TYPE_NONE, zones};
}

// "You can Special Summon this card from your hand to a column that has 2 or more cards in it. You
// can only Special Summon this card's name this way once per turn."
inline Effect AddColumnProcedure(Card c, Passcode id, StringId description = STRING_NONE) {
  return SummonProcedure(c, LOCATION_HAND)
      .SetDescription(description)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetValue(BusyColumns)
      .Register();
}

// A Mekk-Knight monster of the Deck that does not bear the searching card's name.
inline Query Searchable(Player tp, Passcode id) {
  return Own(tp, LOCATION_DECK).Where([id](Card c) {
    return IsMonster(c) && !c.IsCode(id) && c.IsAbleToHand();
  });
}

}  // namespace mekk_knight
