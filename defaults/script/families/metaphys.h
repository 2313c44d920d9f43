// What the Metaphys cards share: their archetype, the turn after a banishment in which they come
// back, and the banishment, in the End Phase of the next turn, of the monsters they bring out.
#pragma once

#include <algorithm>

#include "card_script.h"

namespace metaphys {

inline bool Is(Card c) { return c.IsSetCard(SET_METAPHYS); }

// The card came to banishment in the turn before this one, or, when the turns after that one were
// skipped whole, in the last turn that was played: the turn after its banishment is the next one
// that is played. The effect asking it holds as its label object the watch that WatchPlayedTurns
// registers.
inline bool InReturnWindow(const Call& call) {
  const int banished = call.Handler().GetTurnID();
  const int last_played = call.e.GetLabelObject<Effect>().GetLabel();
  return Duel::GetTurnCount() > banished && last_played <= banished;
}

// Notes, while the card is banished, the last turn that was played: only a played turn has an End
// Phase of its own.
inline Effect WatchPlayedTurns(Card c) {
  return Watcher(c, LOCATION_REMOVED, EVENT_PHASE + PHASE_END)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetOperation([](const Call& call) { call.e.SetLabel(Duel::GetTurnCount()); })
      .Register();
}

namespace detail {

// The watch's own mark on its monster: the flag whose label is the field id that the monster had
// as it was marked. Another copy's flag, or one given in the monster's next life, is not it.
inline bool still_marked(const Call& call) {
  Card monster = call.e.GetLabelObject<Card>();
  std::vector<int> marks = monster.GetFlagEffectLabels(call.e.GetLabel<Passcode>(1));
  return std::ranges::find(marks, call.e.GetLabel(2)) != marks.end();
}

inline bool banish_due(const Call& call) {
  if (!still_marked(call)) {
    call.e.Reset();
    return false;
  }
  return Duel::GetTurnCount() >= call.e.GetLabel(0);
}

inline void banish(const Call& call) {
  Duel::Remove(call.e.GetLabelObject<Card>(), POS_FACEUP, REASON_EFFECT);
}

// The End Phase of this turn, and then the first one played in a later turn: a next turn skipped
// whole hands the banishment on to the turn after it, and the End Phase that comes uses it up,
// whether the monster could be banished there or not.
constexpr ResetFlags kUntilNextTurnsEnd = RESET_PHASE | PHASE_END | RESET_PLAYED;

}  // namespace detail

// Puts the flag `flag` on the monster, labelled with its field id of the moment, so that the watch
// that BanishNextTurn then starts knows its own mark again. `reset` gives the moves that end it;
// it stays while the monster stays face-up on the field, after the watch too.
inline void Mark(Card monster, Passcode flag, ResetFlags reset, FlagOptions options = {}) {
  options.label = monster.GetRealFieldID();
  monster.RegisterFlagEffect(flag, reset, options);
}

// The monster, just given the flag `flag` by Mark, is banished in the End Phase of the turn after
// this one, or of the first turn after it that is played, unless it has left the field or been
// turned face-down meanwhile.
inline void BanishNextTurn(Card source, Player tp, Card monster, Passcode flag) {
  DuelWatcher(source, EVENT_PHASE + PHASE_END)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetCountLimit(1)
      .SetLabel({Duel::GetTurnCount() + 1, flag, monster.GetRealFieldID()})
      .SetLabelObject(monster)
      .SetCondition(detail::banish_due)
      .SetOperation(detail::banish)
      .SetReset(detail::kUntilNextTurnsEnd, 2)
      .RegisterFor(tp);
}

// The flag and the banishment, for a monster that arrived.
inline void MarkAndBanishNextTurn(Card source, Player tp, Card monster, Passcode flag) {
  Mark(monster, flag, RESET_EVENT | RESETS_STANDARD);
  BanishNextTurn(source, tp, monster, flag);
}

}  // namespace metaphys
