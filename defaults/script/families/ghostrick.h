// What the Ghostrick monsters share: they cannot be Normal Summoned unless their controller already
// controls a face-up Ghostrick monster, and each can turn itself face-down once per turn.
#pragma once

#include "card_script.h"

namespace ghostrick {

inline bool Is(Card c) { return c.IsSetCard(SET_GHOSTRICK); }
inline bool IsFaceupMonster(Card c) { return c.IsFaceup() && Is(c) && c.IsMonster(); }

// The use of the turn survives the card's own turn face-down, but not its leaving the field.
inline constexpr ResetFlags kTurnedFacedown = RESETS_STANDARD_PHASE_END & ~RESET_TURN_SET;

// "Cannot be Normal Summoned unless you control a face-up Ghostrick monster. Once per turn: you can
// change this card to face-down Defense Position." Registered first, as the card's two first
// effects, with the card's passcode as the mark of the use.
inline void AddHiding(Card c, Passcode id) {
  SingleEffect(c, EFFECT_CANNOT_SUMMON)
      .SetCondition([](Effect e) {
        return !Duel::IsExistingMatchingCard(
            Own(e.GetHandlerPlayer(), LOCATION_MZONE).Where(IsFaceupMonster));
      })
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_POSITION | CATEGORY_SET)
      .SetTarget([id](const Call& call) {
        Card self = call.Handler();
        if (call.IsProbe()) return self.IsCanTurnSet() && !self.HasFlagEffect(id);
        self.RegisterFlagEffect(id, kTurnedFacedown);
        Duel::SetOperationInfo(CATEGORY_POSITION,
                               {.cards = self, .count = 1, .param = POS_FACEDOWN_DEFENSE});
        return true;
      })
      .SetOperation([](const Call& call) {
        if (Card self = step::FaceupSelf(call)) Duel::ChangePosition(self, POS_FACEDOWN_DEFENSE);
      })
      .Register();
}

}  // namespace ghostrick
