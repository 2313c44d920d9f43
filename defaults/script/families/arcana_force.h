// What the Arcana Force cards share: coins, and the barrier under which the player calls them.
#pragma once

#include "card_script.h"

namespace arcana_force {

inline bool IsMember(Card c) { return c.IsSetCard(SET_ARCANA_FORCE); }
// The card's script says that it tosses coins.
inline bool IsCoinTosser(Card c) { return c.GetMetatable().toss_coin; }
inline bool IsLightBarrier(Card c) { return c.IsFaceup() && c.IsCode(CARD_LIGHT_BARRIER); }

// The player chooses a result among those that would do something, or tosses 1 coin. Empty when
// the player was to choose and nothing was chosen.
inline std::optional<int> ChooseOrToss(Player tp, bool choose, bool heads, bool tails) {
  if (!choose) return Duel::TossCoin(tp, 1).front();
  int chosen = Duel::SelectEffect(tp, {{heads, aux::GetCoinEffectHintString(COIN_HEADS)},
                                       {tails, aux::GetCoinEffectHintString(COIN_TAILS)}});
  if (chosen == 1) return COIN_HEADS;
  if (chosen == 2) return COIN_TAILS;
  return std::nullopt;
}

}  // namespace arcana_force
