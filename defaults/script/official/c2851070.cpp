// When this face-up Attack Position card is attacked, before damage calculation: inflict damage to
// your opponent equal to the attacker's ATK. After damage calculation, if that damage lowered their
// Life Points: destroy this card.
#include "card_script.h"

namespace c2851070 {

constexpr Passcode id = 2851070;

static bool condition(const Call& call) {
  Card c = call.Handler();
  return Duel::GetAttackTarget() == c && c.GetBattlePosition() == POS_FACEUP_ATTACK;
}

static bool damtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetTargetPlayer(call.Opponent());
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), 0));
  return true;
}

static void damop(const Call& call) {
  Player player = Duel::GetChainInfo().target_player;
  // Only for the card that was attacked, still in its battle: one that has left the field since,
  // even to come back, is a new card that battles nothing.
  Card c = step::RelatedSelf(call);
  Card attacker = Duel::GetAttacker();
  if (!c || !c.IsRelateToBattle() || !attacker || !attacker.IsRelateToBattle()) return;
  int before = Duel::GetLP(player);
  Duel::Damage(player, attacker.GetAttack(), REASON_EFFECT);
  if (Duel::GetLP(player) < before) {
    c.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_DAMAGE);
  }
}

static bool destg(const Call& call) {
  if (call.IsProbe()) return call.Handler().HasFlagEffect(id);
  return step::DeclareSelf(call, CATEGORY_DESTROY, PLAYER_0);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_BATTLE_CONFIRM)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DAMAGE)
      .SetCondition(condition)
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();

  ForcedTrigger(c, EVENT_BATTLED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetTarget(destg)
      .SetOperation(step::DestroySelf)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2851070
