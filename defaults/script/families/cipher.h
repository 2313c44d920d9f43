// What the Cipher cards share.
#pragma once

#include "card_script.h"

namespace cipher {

inline bool IsCipher(Card c) { return c.IsSetCard(SET_CIPHER); }

// "Your other monsters cannot attack directly this turn": every monster of the player's but the
// one with that field ID (none when it is -1).
inline void ForbidOthersDirectAttack(const Call& call, int field_id) {
  FieldEffect(call.Handler(), EFFECT_CANNOT_DIRECT_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetLabel(field_id)
      .SetTarget([](Effect e, Card c) { return c.GetFieldID() != e.GetLabel(); })
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

}  // namespace cipher
