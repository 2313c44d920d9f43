// Target 1 Attack Position monster you control. Once per attack, in the Battle Step, if an
// opponent's monster with more ATK attacks it: the opponent takes the difference as damage. When it
// leaves the field, destroy this card.
#include "card_script.h"
#include "families/bound_cards.h"

namespace c17787975 {

constexpr Passcode id = 17787975;

static bool filter(Card c) { return c.IsPosition(POS_FACEUP_ATTACK); }

static int difference(Card a, Card b) { return std::abs(a.GetAttack() - b.GetAttack()); }

static bool damcon() { return Duel::IsPhase(PHASE_BATTLE_STEP); }

static bool damtg(const Call& call) {
  Card c = call.Handler();
  Card monster = c.GetFirstCardTarget();
  Card attacker = Duel::GetAttacker();
  if (call.IsProbe()) {
    return monster && monster == Duel::GetAttackTarget() && attacker &&
           attacker.IsControler(call.Opponent()) && attacker.GetAttack() > monster.GetAttack() &&
           !c.HasFlagEffect(id);
  }
  step::AimAtPlayer(CATEGORY_DAMAGE, call.Opponent(), difference(attacker, monster));
  c.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_DAMAGE);
  return true;
}

static void damop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Card monster = bound_cards::Bound(call.e);
  Card attacker = Duel::GetAttacker();
  if (!monster || !attacker || !attacker.IsRelateToBattle()) return;
  Duel::Damage(Duel::GetChainInfo().target_player, difference(attacker, monster), REASON_EFFECT);
}

static void initial_effect(Card c) {
  aux::AddPersistentProcedure(c, {.side = Side::You, .filter = filter});

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DAMAGE)
      .SetHintTiming(TIMING_BATTLE_PHASE)
      .SetCondition(damcon)
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();

  bound_cards::DestroyWhenBoundCardLeaves(c);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17787975
