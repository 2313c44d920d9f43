// Count limits. Effect::CheckCountLimit and Effect::UseCountLimit are the way in.
#pragma once

#include "state.h"

namespace engine {

struct CountLimits {
  struct Shared {
    Player player;  // none for a count of one card
    CountCode code;
    CountKind kind;
    Card card;
    int used;
    bool outlasts_turn = false;
  };
  std::vector<Shared> shared;
  Effects used;  // effects with a count of their own that is partly used
};

// The summon was negated: its procedure's count of the oath kind is given back.
void RefundOath(Effect effect, Player player);
void RenewCountsForTurn();
void RenewCountsForChain();
// The card moved, so its effects' own counts start anew.
void RenewCountsOf(Card card);
// The card was turned face-down, which renews those of its own counts that a new turn would.
void RenewTurnCountsOf(Card card);

}  // namespace engine
