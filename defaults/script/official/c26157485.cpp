// Once per turn: you can send 1 face-up Iron Chain monster you control to the Graveyard; inflict
// 800 damage to your opponent.
#include "families/iron_chain.h"

namespace c26157485 {

constexpr Passcode id = 26157485;
constexpr int kDamage = 800;

static bool sent(Card c) { return c.IsFaceup() && iron_chain::IsMonster(c); }

// The opponent and the damage become the link's target, and nothing is declared.
static bool target(const Call& call) {
  if (!call.IsProbe()) {
    Duel::SetTargetPlayer(call.Opponent());
    Duel::SetTargetParam(kDamage);
  }
  return true;
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCost(Cost::ToGrave(Yours(LOCATION_MZONE, sent)))
      .Does(action::DamageOpponent(kDamage))
      .SetTarget(target)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_IRON_CHAIN}};
}

}  // namespace c26157485
