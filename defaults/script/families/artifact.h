// What the Artifact cards share.
#pragma once

#include "card_script.h"

namespace artifact {

inline bool IsMember(Card c) { return c.IsSetCard(SET_ARTIFACT); }
inline bool IsFaceup(Card c) { return IsMember(c) && c.IsFaceup(); }

inline bool InOpponentsTurn(const Call& call) { return Duel::IsTurnPlayer(call.Opponent()); }

// The monster may be Set in the Spell & Trap Zone as a Spell. When it is destroyed there while Set,
// in the opponent's turn, it Special Summons itself.
inline void AddSetAsSpell(Card c, Passcode id) {
  SingleEffect(c, EFFECT_MONSTER_SSET).SetValue(TYPE_SPELL).Register();

  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition([](const Call& call) {
        Card c = call.Handler();
        return c.IsPreviousLocation(LOCATION_SZONE) && c.IsPreviousPosition(POS_FACEDOWN) &&
               c.IsReason(REASON_DESTROY) && !Duel::IsTurnPlayer(call.tp);
      })
      .Does(action::Forced(action::SummonSelf()))
      .Register();
}

}  // namespace artifact
