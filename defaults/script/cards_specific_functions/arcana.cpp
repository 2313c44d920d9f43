// The Arcana Force monsters' coin, and the record of how it fell.
#include "card_script.h"

namespace Arcana {

int TossCoin(Player tp) {
  if (!Duel::IsPlayerAffectedByEffect(tp, CARD_LIGHT_BARRIER)) return Duel::TossCoin(tp, 1).front();
  // The option's index decides the side: 0 is heads, 1 is tails, so the order of the two strings
  // must match the return below.
  int side = Duel::SelectOption(
      tp, {aux::GetCoinEffectHintString(COIN_HEADS), aux::GetCoinEffectHintString(COIN_TAILS)});
  return side == 0 ? COIN_HEADS : COIN_TAILS;
}

// The flag's label holds the side and its description shows it to the players.
void RegisterCoinResult(Card c, int coin) {
  c.RegisterFlagEffect(CARD_REVERSAL_OF_FATE, RESET_EVENT | RESETS_STANDARD,
                       {.property = EFFECT_FLAG_CLIENT_HINT,
                        .label = coin,
                        .description = aux::GetCoinEffectHintString(coin)});
}

// Empty when the card carries no recorded result.
std::optional<int> GetCoinResult(Card c) { return c.GetFlagEffectLabel(CARD_REVERSAL_OF_FATE); }

bool SetCoinResult(Card c, int coin) { return c.SetFlagEffectLabel(CARD_REVERSAL_OF_FATE, coin); }

}  // namespace Arcana
