// What the Metaphys cards share: their archetype, the turn after a banishment in which they come
// back, and the banishment, in the End Phase of the next turn, of the monsters they bring out.
#pragma once

#include "card_script.h"

namespace metaphys {

inline bool Is(Card c) { return c.IsSetCard(SET_METAPHYS); }

// The card came to banishment in the turn before this one.
inline bool InReturnWindow(const Call& call) {
  return Duel::GetTurnCount() == call.Handler().GetTurnID() + 1;
}

namespace detail {

inline bool banish_due(const Call& call) {
  Card monster = call.e.GetLabelObject<Card>();
  if (!monster.HasFlagEffect(call.e.GetLabel<Passcode>(1))) {
    call.e.Reset();
    return false;
  }
  return Duel::GetTurnCount() == call.e.GetLabel(0);
}

inline void banish(const Call& call) {
  Duel::Remove(call.e.GetLabelObject<Card>(), POS_FACEUP, REASON_EFFECT);
}

}  // namespace detail

// The monster, marked with the flag `flag`, is banished in the End Phase of the turn after this
// one, unless it has left the field or been turned face-down meanwhile. `lapse` ends the watch at
// the end of that turn at the latest.
inline void BanishNextTurn(Card source, Player tp, Card monster, Passcode flag, bool lapse) {
  Effect watch = DuelWatcher(source, EVENT_PHASE + PHASE_END)
                     .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
                     .SetCountLimit(1)
                     .SetLabel({Duel::GetTurnCount() + 1, flag})
                     .SetLabelObject(monster)
                     .SetCondition(detail::banish_due)
                     .SetOperation(detail::banish);
  if (lapse) watch.SetReset(RESET_PHASE | PHASE_END, 2);
  watch.RegisterFor(tp);
}

// The flag and the banishment, for a monster that arrived.
inline void MarkAndBanishNextTurn(Card source, Player tp, Card monster, Passcode flag) {
  monster.RegisterFlagEffect(flag, RESET_EVENT | RESETS_STANDARD);
  BanishNextTurn(source, tp, monster, flag, false);
}

}  // namespace metaphys
