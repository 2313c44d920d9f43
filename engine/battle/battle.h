// Attacks and battles: who may attack what (attack_rules.cpp), the declaration and its replays
// (attack.cpp), the Damage Step (damage_step.cpp) and its sums (battle_outcome.cpp).
#pragma once

#include <optional>

#include "chooser.h"

namespace engine {

// A monster as it entered a battle.
struct Fighter {
  Card card;
  int real_field_id = 0;
  Player controler;

  static Fighter Of(Card card);
  // It has not left the Monster Zone since.
  bool Stays() const;
  // Nor has it changed sides.
  bool HoldsItsSide() const { return Stays() && card->place.controler == controler; }
  friend bool operator==(const Fighter&, const Fighter&) = default;
};

struct Battle {
  Fighter attacker;
  Fighter target;  // without a card in a direct attack
  Duel::AttackCost cost = Duel::AttackCost::Unpaid;
  bool declared = false;
  bool stopped = false;
  bool redirected = false;
  std::vector<Fighter> defenders;  // when the target was chosen; a change brings a replay

  // ---- In the Damage Step
  bool in_damage_step = false;
  bool target_flipped = false;
  std::optional<PerPlayer<int>> damage;  // once it is fixed
  bool calculated = false;
  bool calculation_over = false;  // its PHASE_DAMAGE_CAL resets have been counted
  std::vector<Fighter> destroyed;
};

struct BattleState {
  Battle current;
  struct ChainAttack {
    Fighter attacker;
    Fighter target;  // without a card, the player chooses
  } next;
  PerPlayer<int> battles_this_turn;
};

Battle& CurrentBattle();
// The monster that the player has in the current battle, as `Duel::GetBattleMonster` names it to
// a script.
Card BattleMonsterOf(Player player);

// The card left the Monster Zone, changed control or was turned face-down.
void ForgetBattles(Card card);
void RenewAttacksForBattlePhase();
void RenewBattlesForTurn();

// ---- Who may attack what
struct Targets {
  Cards monsters;
  bool direct = false;

  bool empty() const { return monsters.empty() && !direct; }
  // An empty card stands for a direct attack.
  bool Has(Card target) const;
};
// What the monster could attack if it had attacks to spare.
Targets TargetsInReach(Card attacker);
// An attack aimed at the target may go on: nothing bars the target now. Lures and the rules that a
// monster must or may only attack some monsters steer the choice of a target, not an attack
// already aimed, so they are not asked again.
bool StaysOpen(Card attacker, Card target);
// What it can attack with the attacks that it has left, the one under way included.
Targets TargetsLeft(Card attacker);
// No effect forbids the declaration, and its costs can be paid.
bool MayDeclareAttack(Card attacker);
// Adds the Command::Attack options. True when one of those monsters must attack.
bool ListAttacks(Player player, std::vector<Option>& into);

// ---- The attack
// Plays a whole attack, and those that follow it in a row.
void Attack(Card attacker);
// The attacker is still there and nothing has stopped it.
bool AttackGoesOn();
// Stops a declared attack that could not go on now, even if the obstacle later ends.
void StopHinderedAttack();
// Ends the battle under way. One that a new battle replaces at once leaves what was to last until
// its damage calculation or its Damage Step to the new one's.
void EndBattle(bool replaced = false);

// ---- The Damage Step
void PlayDamageStep();

struct Outcome {
  PerPlayer<int> damage;
  bool attacker_loses = false;
  bool target_loses = false;
};
// What the current battle would come to now, protection from destruction aside.
Outcome CalculateOutcome();

}  // namespace engine
