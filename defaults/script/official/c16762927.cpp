// Your opponent must send the top card of their Deck to the Graveyard to declare an attack. Each
// copy of this card in force takes its own card.
#include "families/gravekeepers.h"

namespace c16762927 {

constexpr Passcode id = 16762927;

// Each face-up copy marks the opponent once, so the attacker pays for every copy.
static bool atkcost(Effect, Card, Player tp) {
  int copies = static_cast<int>(Duel::GetPlayerEffect(tp, id).size());
  return Duel::IsPlayerCanDiscardDeckAsCost(tp, copies);
}

static void atkop(const Call& call) {
  if (Duel::IsAttackCostPaid() == Duel::AttackCost::Refused) return;
  if (!call.Handler().IsLocation(LOCATION_SZONE)) return;
  Duel::DiscardDeck(call.tp, 1, REASON_COST);
  Duel::AttackCostPaid();
}

static void initial_effect(Card c) {
  Activation(c).Register();

  PlayerEffect(c, LOCATION_SZONE, EFFECT_ATTACK_COST, Side::Opponent)
      .SetCost(atkcost)
      .SetOperation(atkop)
      .Register();

  PlayerEffect(c, LOCATION_SZONE, id, Side::Opponent).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16762927
