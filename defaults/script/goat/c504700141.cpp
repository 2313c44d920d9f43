// Each player must pay 500 Life Points to declare an attack.
#include "families/goat_attack_costs.h"

namespace c504700141 {

constexpr Passcode id = 504700141;
constexpr int kShare = 500;

static bool can_pay(Player player, int shares) {
  return Duel::CheckLPCost(player, kShare * shares);
}
static void pay(Player player) { Duel::PayLPCost(player, kShare); }

static void initial_effect(Card c) {
  Activation(c).Register();
  goat_attack_costs::AddToll(c, id, {Side::Both, can_pay, pay});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700141
