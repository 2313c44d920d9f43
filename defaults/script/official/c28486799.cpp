// Each time you take 1000 or more damage from an opponent's card effect or an opponent's attack,
// draw 1 card for every 1000 damage.
#include "card_script.h"

namespace c28486799 {

constexpr Passcode id = 28486799;

static bool drcon(const Call& call) {
  if (call.ep != call.tp || call.rp != call.Opponent() || call.ev < 1000) return false;
  Card attacker = Duel::GetAttacker();
  return call.re || (attacker && attacker.IsControler(call.Opponent()));
}

static bool drtg(const Call& call) {
  if (call.IsProbe()) return true;
  return step::AimAtPlayer(CATEGORY_DRAW, call.tp, call.ev / 1000);
}

static void drop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  LinkInfo link = Duel::GetChainInfo(0);
  if (link.target_param > 0) Duel::Draw(link.target_player, link.target_param, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c).Register();
  ForcedTrigger(c, LOCATION_SZONE, EVENT_DAMAGE)
      .SetCategory(CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_PLAYER_TARGET)
      .SetCondition(drcon)
      .SetTarget(drtg)
      .SetOperation(drop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28486799
