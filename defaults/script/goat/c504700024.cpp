// Your opponent must send the top card of their Deck to the Graveyard to declare an attack.
#include "families/goat_attack_costs.h"

namespace c504700024 {

constexpr Passcode id = 504700024;

static void pay(Player player) { Duel::DiscardDeck(player, 1, REASON_COST); }

static void initial_effect(Card c) {
  Activation(c).Register();
  goat_attack_costs::AddToll(c, id, {Side::Opponent, Duel::IsPlayerCanDiscardDeckAsCost, pay});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700024
