// Cannot attack the turn it is summoned. If a face-up Toon World is destroyed, destroy this card.
// While you control a face-up Toon World and your opponent controls no face-up Toon monster, this
// card can attack directly. If this card inflicts battle damage to your opponent: draw 1 card.
#include "families/toon.h"

namespace c16392422 {

constexpr Passcode id = 16392422;

static bool drcon(const Call& call) { return call.ep != call.tp; }

static bool drtg(const Call& call) {
  if (call.IsProbe()) return true;
  return step::AimAtPlayer(CATEGORY_DRAW, call.tp, 1);
}

static void drop(const Call&) { step::DrawTargetPlayer(); }

static void initial_effect(Card c) {
  toon::AddAttackDelay(c);
  toon::AddSelfDestruction(c);
  toon::AddDirectAttack(c);

  ForcedTrigger(c, EVENT_BATTLE_DAMAGE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCondition(drcon)
      .SetTarget(drtg)
      .SetOperation(drop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {toon::kWorld}};
}

}  // namespace c16392422
