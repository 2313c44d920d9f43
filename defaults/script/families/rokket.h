// What the Rokket and Borrel cards share.
#pragma once

#include "card_script.h"

namespace rokket {

inline bool Is(Card c) { return c.IsSetCard(SET_ROKKET); }
inline bool IsMonster(Card c) { return c.IsSetCard(SET_ROKKET) && c.IsMonster(); }

// A chain limit: only the player who activated the link may respond to it.
inline bool OnlyItsPlayer(Effect, Player responding, Player limiting) {
  return responding == limiting;
}

// The watcher that destroys a monster in the End Phase while it still bears the flag that `code`
// names, with the label `label` when one is given, in the stay on the field that it had when the
// watcher was made: a monster that left and came back is a new card, even when a second summon
// has given it the same flag and label. Once the flag is gone, or the monster has left, the watcher
// removes itself.
inline void DestroyInEndPhase(Card source, Player player, Card monster, Passcode code,
                              std::optional<int> label = {}) {
  DuelWatcher(source, EVENT_PHASE + PHASE_END)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetCountLimit(1)
      .SetLabel(label.value_or(0))
      .SetLabelObject(monster)
      .SetCondition([code, checks_label = label.has_value(),
                     stay = monster.GetRealFieldID()](const Call& call) {
        Card tc = call.e.GetLabelObject<Card>();
        bool flagged = checks_label ? tc.GetFlagEffectLabel(code) == call.e.GetLabel()
                                    : tc.HasFlagEffect(code);
        if (!flagged || tc.GetRealFieldID() != stay) {
          call.e.Reset();
          return false;
        }
        return true;
      })
      .SetOperation(
          [](const Call& call) { Duel::Destroy(call.e.GetLabelObject<Card>(), REASON_EFFECT); })
      .RegisterFor(player);
}

}  // namespace rokket
