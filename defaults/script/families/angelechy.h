// Shared by the Angelechy cards, which place monsters of the Extra Deck in the Spell & Trap Zone.
#pragma once

#include "card_script.h"

namespace angelechy {

// Places the card face-up in the player's Spell & Trap Zone, where it stays a Continuous Spell,
// face-down too, until it leaves. False when it could not be placed.
inline bool PlaceAsContinuousSpell(Card source, Player tp, Card card) {
  if (!Duel::MoveToField(card, tp, {.to = tp, .location = LOCATION_SZONE})) return false;
  SingleEffect(source, EFFECT_CHANGE_TYPE)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetValue(TYPE_SPELL | TYPE_CONTINUOUS)
      .SetReset(RESET_EVENT | (RESETS_STANDARD & ~RESET_TURN_SET))
      .RegisterOn(card);
  return true;
}

}  // namespace angelechy
