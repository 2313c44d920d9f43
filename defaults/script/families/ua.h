// What the U.A. cards share: the procedure by which a monster summons itself from the hand by
// returning another U.A. monster of the player's to the hand.
#pragma once

#include "card_script.h"

namespace ua {

inline bool Is(Card c) { return c.IsSetCard(SET_UA); }
inline bool IsMonster(Card c) { return Is(c) && c.IsMonster(); }

// Once per turn by name, as an oath: return 1 face-up U.A. monster you control, other than one of
// this name, to the hand, leaving a Main Monster Zone free for this card.
inline Effect AddBounceProcedure(Card c, Passcode id, StringId description = STRING_NONE) {
  auto returned = Yours(LOCATION_MZONE, [id](Card t) {
    return t.IsFaceup() && IsMonster(t) && !t.IsCode(id) && t.IsAbleToHandAsCost();
  });
  auto pay = [](const Call&, const Group& picked) { Duel::SendtoHand(picked, REASON_COST); };
  return PaidProcedure(c, LOCATION_HAND, price::Picked(returned, HINTMSG_RTOHAND, pay))
      .SetDescription(description)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .Register();
}

}  // namespace ua
