// Pay 1000 Life Points: your hand size limit becomes 7 for the rest of the duel.
#include "card_script.h"

namespace c10248192 {

constexpr Passcode id = 10248192;

static bool target(const Call& call) {
  if (!call.IsProbe()) Duel::SetTargetPlayer(call.tp);
  return true;
}

static void activate(const Call& call) {
  PlayerEffect(call.Handler(), EFFECT_HAND_LIMIT, Side::You)
      .SetDescription(aux::Stringid(id, 1))
      .AddProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetValue(7)
      .RegisterFor(Duel::GetChainInfo().target_player);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCost(Cost::PayLP(1000))
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10248192
