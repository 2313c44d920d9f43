// Spells and Traps that pay out from what happened during the turn.
#pragma once

#include "card_script.h"

namespace turn_rewards {

// Registers for the player, until the end of the turn, an End Phase payout that acts once, with
// no chain link, after showing the card as its source.
inline Effect PayInEndPhase(const Call& call, Passcode id, Callback condition,
                            void (*payout)(const Call&)) {
  return DuelWatcher(call.Handler(), EVENT_PHASE + PHASE_END)
      .SetCountLimit(1)
      .SetCondition(condition)
      .SetOperation([payout, id](const Call& end) {
        Duel::Hint(HINT_CARD, PLAYER_0, id);
        payout(end);
      })
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

}  // namespace turn_rewards
