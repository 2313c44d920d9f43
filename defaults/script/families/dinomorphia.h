// What the Dinomorphia cards share: each is activated for half the player's Life Points, rounded
// down, and two of them can be banished from the Graveyard to take no battle damage from one
// Damage Step, once the player is down to 2000 Life Points.
#pragma once

#include "card_script.h"

namespace dinomorphia {

inline bool IsMember(Card c) { return c.IsSetCard(SET_DINOMORPHIA); }

// "Pay half your LP": it is always payable, and an odd total loses the half rounded down.
inline bool PayHalfLifePoints(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::PayLPCost(call.tp, Duel::GetLP(call.tp) / 2);
  return true;
}

// "When you would take battle damage, while your LP are 2000 or less (Quick Effect): you can
// banish this card from your Graveyard; you take no battle damage from that battle."
inline void AddBattleDamageShield(Card c, StringId description) {
  Quick(c, LOCATION_GRAVE, EVENT_PRE_DAMAGE_CALCULATE)
      .SetDescription(description)
      .SetCondition([](const Call& call) {
        return Duel::GetLP(call.tp) <= 2000 && Duel::GetBattleDamage(call.tp) > 0 &&
               !Duel::IsPlayerAffectedByEffect(call.tp, EFFECT_AVOID_BATTLE_DAMAGE);
      })
      .SetCost(Cost::SelfBanish)
      .SetOperation([](const Call& call) {
        if (Duel::IsPlayerAffectedByEffect(call.tp, EFFECT_AVOID_BATTLE_DAMAGE)) return;
        PlayerEffect(call.Handler(), EFFECT_AVOID_BATTLE_DAMAGE, Side::You)
            .SetReset(RESET_PHASE | PHASE_DAMAGE)
            .RegisterFor(call.tp);
      })
      .Register();
}

}  // namespace dinomorphia
