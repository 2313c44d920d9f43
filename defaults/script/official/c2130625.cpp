// When you take damage: gain 1000 Life Points, plus 500 more for each card with this name in your
// Graveyard.
#include "card_script.h"

namespace c2130625 {

constexpr Passcode id = 2130625;

static bool condition(const Call& call) { return call.ep == call.tp; }

static bool target(const Call& call) {
  return call.IsProbe() || step::AimAtPlayer(CATEGORY_RECOVER, call.tp, 1000);
}

static void activate(const Call&) {
  step::RecoverTargetPlayer();
  Player player = Duel::GetChainInfo(0).target_player;
  int copies = Duel::GetMatchingGroupCount(
      Own(player, LOCATION_GRAVE).Where([](Card c) { return c.IsCode(id); }));
  if (copies > 0) Duel::Recover(player, 500 * copies, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_DAMAGE)
      .SetCategory(CATEGORY_RECOVER)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET | EFFECT_FLAG_DAMAGE_STEP)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2130625
