// 1 Rock + 1 Level 7 or higher monster in the opponent's Graveyard. Only CARD_FOSSIL_FUSION can
// summon it from the Extra Deck. Before damage calculation, you can switch the ATK and DEF of the
// opposing monster that it battles until the end of the Damage Step. It inflicts piercing damage
// and, if Fusion Summoned, double damage in battles with opposing monsters.
#include "families/restricted_fusions.h"

namespace c21225115 {

constexpr Passcode id = 21225115;

static bool matfilter(Card c, const AsMaterial& as) {
  return c.IsLevelAbove(7) && restricted_fusions::InGraveyardOf(c, as.player.Opponent());
}

// The opponent's monster that this card battles, while both are still in the battle: once this
// card has left the field, even to come back, it battles nothing.
static Card opposing_monster(const Call& call) {
  Card c = call.Handler();
  Card bc = c.GetBattleTarget();
  return c.IsRelateToBattle() && bc && bc.IsRelateToBattle() && bc.IsControler(call.Opponent())
             ? bc
             : Card();
}

static bool atkcon(const Call& call) {
  Card bc = opposing_monster(call);
  return bc && bc.HasDefense() && bc.GetAttack() != bc.GetDefense();
}

static void atkop(const Call& call) {
  constexpr ResetFlags kReset = RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_DAMAGE;
  Card c = call.Handler();
  Card bc = opposing_monster(call);
  if (!bc || bc.IsFacedown()) return;
  int attack = bc.GetAttack();
  int defense = bc.GetDefense();
  step::Give(c, bc, EFFECT_SWAP_ATTACK_FINAL, defense, kReset, EFFECT_FLAG_CANNOT_DISABLE);
  step::Give(c, bc, EFFECT_SWAP_DEFENSE_FINAL, attack, kReset, EFFECT_FLAG_CANNOT_DISABLE);
}

static bool damcon(Effect e) {
  Card c = e.GetHandler();
  Card bc = c.GetBattleTarget();
  return c.IsFusionSummoned() && bc && bc.IsControler(c.GetControler().Opponent());
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {material::OfRace(RACE_ROCK), matfilter});
  restricted_fusions::AddFossilLimit(c);

  OptionalTrigger(c, EVENT_BATTLE_CONFIRM)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_DEFCHANGE)
      .SetCondition(atkcon)
      .SetOperation(atkop)
      .Register();

  SingleEffect(c, EFFECT_PIERCE).Register();

  SingleEffect(c, EFFECT_CHANGE_BATTLE_DAMAGE)
      .SetCondition(damcon)
      .SetValue(aux::ChangeBattleDamage(Side::Opponent, DOUBLE_DAMAGE))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_FOSSIL_FUSION}};
}

}  // namespace c21225115
