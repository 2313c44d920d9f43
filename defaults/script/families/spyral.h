// What the Spyral cards share: the name that two of the monsters bear on the field and in the
// Graveyard, and the card type declared before the top card of the opponent's Deck is revealed.
#pragma once

#include "card_script.h"

namespace spyral {

inline constexpr Passcode kBorrowedName = 41091257;

inline bool Is(Card c) { return c.IsSetCard(SET_SPYRAL); }

// This card's name becomes the borrowed one while it is in the Monster Zone or the Graveyard.
inline Effect AddNameChange(Card c) {
  return SingleEffect(c, EFFECT_CHANGE_CODE)
      .WhileIn(LOCATION_MZONE | LOCATION_GRAVE)
      .SetValue(kBorrowedName)
      .Register();
}

// The player declares monster, Spell or Trap; the answer (0, 1 or 2) is kept as the effect's label.
inline void DeclareType(const Call& call) {
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_CARDTYPE);
  call.e.SetLabel(Duel::SelectOption(call.tp, {DECLTYPE_MONSTER, DECLTYPE_SPELL, DECLTYPE_TRAP}));
}

// Reveals the top card of the opponent's Deck, which stays there, and answers whether it is of the
// declared type.
inline bool RevealMatchesDeclared(const Call& call) {
  Player opp = call.Opponent();
  Duel::ConfirmDecktop(opp, 1);
  Card top = Duel::GetDecktopGroup(opp, 1).GetFirst();
  if (!top) return false;
  switch (call.e.GetLabel()) {
    case 0:
      return top.IsMonster();
    case 1:
      return top.IsSpell();
    case 2:
      return top.IsTrap();
    default:
      return false;
  }
}

inline bool OpponentHasDeck(Player tp) {
  return Duel::GetFieldGroupCount(tp, LOCATION_NONE, LOCATION_DECK) > 0;
}

}  // namespace spyral
