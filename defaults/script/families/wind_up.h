// What the Wind-Up cards share: the ignition effect that each copy uses only once while it stays
// face-up on the field, and the boost that two of them carry.
#pragma once

#include "card_script.h"

namespace wind_up {

inline bool Is(Card c) { return c.IsSetCard(SET_WIND_UP); }
inline bool IsFaceupMonster(Card c) { return c.IsFaceup() && c.IsMonster() && Is(c); }

// Its count is not renewed at the start of a turn.
inline Effect OnceWhileFaceup(Card c) {
  return Ignition(c, LOCATION_MZONE).AddProperty(EFFECT_FLAG_NO_TURN_RESET).SetCountLimit(1);
}

// Once while face-up: this card gains `attack` ATK and `levels` Levels until the end of this turn.
inline Effect AddBoost(Card c, Passcode id, int attack, int levels) {
  return OnceWhileFaceup(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetLabel({attack, levels})
      .SetOperation([](const Call& call) {
        Card self = step::FaceupSelf(call);
        if (!self) return;
        step::Give(self, self, EFFECT_UPDATE_ATTACK, call.e.GetLabel(0),
                   RESETS_STANDARD_DISABLE_PHASE_END);
        step::Give(self, self, EFFECT_UPDATE_LEVEL, call.e.GetLabel(1),
                   RESETS_STANDARD_DISABLE_PHASE_END);
      })
      .Register();
}

}  // namespace wind_up
