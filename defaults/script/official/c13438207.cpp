// When a Plant monster you control destroys an opponent's monster by battle and sends it to the
// Graveyard: inflict damage to your opponent equal to the original ATK of the destroyed monster.
#include "card_script.h"

namespace c13438207 {

constexpr Passcode id = 13438207;

// What only a move resets is judged as the battle left its monsters: a monster that has moved on
// since (the destroyed one banished from the Graveyard by an earlier link's cost, say) still counts
// as it was then. Who controls the destroyer and its Type are asked as the Trap is offered.
static bool destroyed_in_battle(Card c, Player) {
  if (!c.IsRelateToBattle() || !c.IsStatus(STATUS_OPPO_BATTLE)) return false;
  Card destroyed = c.GetBattleTarget();
  return destroyed && destroyed.IsLocation(LOCATION_GRAVE) && destroyed.IsMonster() &&
         destroyed.IsReason(REASON_BATTLE);
}

static bool your_plant(Card c, Player tp) { return c.IsControler(tp) && c.IsRace(RACE_PLANT); }

static bool condition(const Call& call) { return step::CountEventCardsAsOffered(call) > 0; }

static bool target(const Call& call) {
  int amount = call.eg.GetFirst().GetBattleTarget().GetBaseAttack();
  if (call.IsProbe()) return amount > 0;
  return step::AimAtPlayer(CATEGORY_DAMAGE, call.Opponent(), amount);
}

static void activate(const Call&) { step::DamageTargetPlayer(); }

static void initial_effect(Card c) {
  Effect payback = Activation(c, EVENT_BATTLE_DESTROYING)
                       .SetDescription(aux::Stringid(id, 0))
                       .SetCategory(CATEGORY_DAMAGE)
                       .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
                       .SetCondition(condition)
                       .SetTarget(target)
                       .SetOperation(activate)
                       .Register();
  step::KeepEventCardsFor(payback, destroyed_in_battle, your_plant);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13438207
