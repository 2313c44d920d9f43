// GOAT variants that put a price on declaring an attack.
#pragma once

#include "families/goat.h"

namespace goat_attack_costs {

// What a Spell or Trap charges for each attack by a monster that it affects.
struct Toll {
  Side payers;
  bool (*can_pay)(Player player, int shares);
  void (*pay_share)(Player player);
};

// Each copy of the card takes its own share, and marks the payers with its passcode so that an
// attack needs the shares of all copies together.
inline void AddToll(Card c, Passcode id, Toll toll) {
  PlayerEffect(c, LOCATION_SZONE, EFFECT_ATTACK_COST, toll.payers)
      .SetCondition([](Effect e) {
        Card attacker = Duel::GetAttacker();
        return !attacker || !attacker.IsImmuneToEffect(e);
      })
      .SetCost([id, toll](Effect e, Card attacker, Player player) {
        return attacker.IsImmuneToEffect(e) ||
               toll.can_pay(player, static_cast<int>(Duel::GetPlayerEffect(player, id).size()));
      })
      .SetOperation([toll](const Call& call) {
        if (!goat::AttackCostIsDue(call, LOCATION_SZONE)) return;
        toll.pay_share(call.tp);
        Duel::AttackCostPaid();
      })
      .Register();

  PlayerEffect(c, LOCATION_SZONE, id, toll.payers).Register();
}

}  // namespace goat_attack_costs
