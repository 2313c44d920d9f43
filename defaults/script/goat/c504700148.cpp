// Must be Special Summoned properly. When this card destroys a Defense Position monster by battle
// and sends it to the Graveyard: inflict damage to your opponent equal to that monster's original
// ATK.
#include "card_script.h"

namespace c504700148 {

constexpr Passcode id = 504700148;

static bool damcon(const Call& call) {
  Card c = call.Handler();
  Card loser = c.GetBattleTarget();
  return c.IsRelateToBattle() && loser && loser.IsLocation(LOCATION_GRAVE) && loser.IsMonster() &&
         (loser.GetBattlePosition() & POS_DEFENSE);
}

static bool damtg(const Call& call) {
  if (call.IsProbe()) return true;
  int amount = std::max(0, call.Handler().GetBattleTarget().GetBaseAttack());
  return step::AimAtPlayer(CATEGORY_DAMAGE, call.Opponent(), amount);
}

static void damop(const Call&) { step::DamageTargetPlayer(); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  ForcedTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCondition(damcon)
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700148
