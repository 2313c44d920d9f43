// What the Abyss Actor cards and their Abyss Script Spells share.
#pragma once

#include "card_script.h"

namespace abyss_actor {

inline bool IsMember(Card c) { return c.IsSetCard(SET_ABYSS_ACTOR); }
inline bool IsPendulum(Card c) { return IsMember(c) && c.IsType(TYPE_PENDULUM); }
inline bool IsScriptSpell(Card c) { return c.IsSetCard(SET_ABYSS_SCRIPT) && c.IsSpell(); }

// An Abyss Script Spell in the Deck that can be Set now.
inline bool IsSettableScript(Card c) { return IsScriptSpell(c) && c.IsSSetable(); }

// The player's Extra Deck holds a face-up Abyss Actor Pendulum monster.
inline bool HasFaceupPendulumInExtra(Player player) {
  return Duel::IsExistingMatchingCard(
      Own(player, LOCATION_EXTRA).Where(aux::FaceupFilter(IsPendulum)));
}

// This Set card of yours was destroyed on the field by an opponent's effect, while your Extra Deck
// holds a face-up Abyss Actor Pendulum monster.
inline bool DestroyedWhileSet(const Call& call) {
  Card c = call.Handler();
  return c.IsReason(REASON_EFFECT) && call.rp == call.Opponent() &&
         c.IsPreviousControler(call.tp) && c.IsPreviousLocation(LOCATION_ONFIELD) &&
         c.IsPreviousPosition(POS_FACEDOWN) && HasFaceupPendulumInExtra(call.tp);
}

}  // namespace abyss_actor
