// What the Spells that recover a Fusion Summon's cards share.
#pragma once

#include "card_script.h"

namespace fusion_support {

inline bool IsBasicSpell(Card c) { return c.IsCode(CARD_POLYMERIZATION); }

inline bool IsUsedMaterial(Card c) {
  return c.IsMonster() && c.IsReason(REASON_FUSION) && c.IsReason(REASON_MATERIAL);
}

// Keeps the opponent from answering the player's Fusion Summons: the operation of a watcher of
// those summons, and of a watcher of the chain's end. A summon outside a chain is answered by
// nobody but the player; one made while a single link resolves leaves the card the mark `mark`,
// and the chain's end then locks the chain that follows, unless another link or a break came
// after the summon.
inline bool OwnEffectsOnly(Effect, Player responding, Player limiting) {
  return responding == limiting;
}

inline Callback LockAnswersToFusion(Passcode mark) {
  return [mark](const Call& call) {
    int links = Duel::GetCurrentChain();
    if (links == 0) {
      Duel::SetChainLimitTillChainEnd(OwnEffectsOnly);
    } else if (links == 1) {
      Card c = call.Handler();
      c.RegisterFlagEffect(mark, RESETS_STANDARD_PHASE_END);
      Callback unmark = [mark](const Call& call) {
        call.Handler().ResetFlagEffect(mark);
        call.e.Reset();
      };
      DuelWatcher(c, EVENT_CHAINING).SetOperation(unmark).RegisterFor(call.tp);
      DuelWatcher(c, EVENT_BREAK_EFFECT)
          .SetOperation(unmark)
          .SetReset(RESET_CHAIN)
          .RegisterFor(call.tp);
    }
  };
}

inline Callback LockAnswersAtChainEnd(Passcode mark) {
  return [mark](const Call& call) {
    Card c = call.Handler();
    if (c.HasFlagEffect(mark)) Duel::SetChainLimitTillChainEnd(OwnEffectsOnly);
    c.ResetFlagEffect(mark);
  };
}

}  // namespace fusion_support
