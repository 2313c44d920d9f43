// Which monsters may attack, how often, and what.
#include <algorithm>

#include "game.h"
#include "locks.h"

namespace engine {
namespace {

// Values do not add up: effects worth 1 and 2 give 2. Without an effect the result is 0, and a
// negative value never lowers it.
int HighestValue(Card monster, Code code) {
  int highest = 0;
  for (Effect effect : EffectsOn(monster, code)) highest = std::max(highest, ValueOf(effect).Int());
  return highest;
}

// The opponent's monsters that stand in the way of a direct attack.
Cards Defenders(Card attacker) {
  Cards defenders;
  const auto zones = game().players[attacker->place.controler.Opponent()].monsters;
  for (Card monster : zones) {
    // A monster still being summoned, or already marked as destroyed by battle, neither blocks a
    // direct attack nor can be attacked.
    if (!monster || monster->being_summoned || (monster->status & STATUS_BATTLE_DESTROYED))
      continue;
    if (!HoldsAgainst(monster, EFFECT_IGNORE_BATTLE_TARGET, attacker)) defenders.push_back(monster);
  }
  return defenders;
}

bool IsLure(Card monster) {
  return static_cast<bool>(FirstEffectOn(monster, EFFECT_ONLY_BE_ATTACKED));
}

// Every rule narrows what the previous ones left, so two rules with nothing in common leave no
// target at all. A rule without a value of its own admits only lures.
void ApplyOnlyAttackRules(Card attacker, Targets& targets) {
  for (Effect rule : RulesOn(attacker, EFFECT_ONLY_ATTACK_MONSTER)) {
    targets.direct = false;
    std::erase_if(targets.monsters, [&](Card monster) {
      return rule->value ? !ValueOf(rule, monster) : !IsLure(monster);
    });
  }
}

// Unlike an only-attack rule, this one lapses when none of its monsters can be attacked.
void ApplyMustAttackRules(Card attacker, Targets& targets) {
  if (!IsUnder(attacker, EFFECT_MUST_ATTACK_MONSTER)) return;
  // Works on a copy so that `targets`, direct attack included, stays untouched if nothing demanded
  // can be attacked.
  Cards demanded = targets.monsters;
  std::erase_if(demanded, [&](Card monster) {
    return !HoldsAgainst(attacker, EFFECT_MUST_ATTACK_MONSTER, monster);
  });
  if (!demanded.empty()) targets = {std::move(demanded), false};
}

// What bars a monster as a target outright, as opposed to the rules that steer attacks elsewhere.
bool IsBarred(Card attacker, Card monster) {
  // Asked from both sides: the monster may be protected from this attacker, or the attacker may be
  // unable to pick this monster.
  return HoldsAgainst(monster, EFFECT_CANNOT_BE_BATTLE_TARGET, attacker) ||
         HoldsAgainst(attacker, EFFECT_CANNOT_SELECT_BATTLE_TARGET, monster);
}

// `defenders` must be the full list, before barred monsters are taken out. A monster that cannot
// be targeted still stands in the way of a direct attack. EFFECT_CANNOT_DIRECT_ATTACK wins over
// EFFECT_DIRECT_ATTACK.
bool MayAttackDirectly(Card attacker, const Cards& defenders) {
  return (defenders.empty() || IsUnder(attacker, EFFECT_DIRECT_ATTACK)) &&
         !IsUnder(attacker, EFFECT_CANNOT_DIRECT_ATTACK);
}

// Id 0 stands for a direct attack, as a battle without a target card records it.
bool HasAttacked(Card attacker, int real_field_id) {
  return Contains(attacker->battles.used_attacks, real_field_id);
}

}  // namespace

bool Targets::Has(Card target) const { return target ? Contains(monsters, target) : direct; }

// The order matters. The direct attack is judged on all defenders, then lures and bars thin out
// the monsters, and the must-attack rules come last so that they demand only what is still
// attackable.
Targets TargetsInReach(Card attacker) {
  Targets targets{Defenders(attacker)};
  targets.direct = MayAttackDirectly(attacker, targets.monsters);
  // Settled before the erasing starts, since the list changes during it. A lure that is itself
  // barred still shuts out the others, which can leave no monster to attack.
  const bool lured = std::ranges::any_of(targets.monsters, IsLure);
  std::erase_if(targets.monsters, [&](Card monster) {
    return (lured && !IsLure(monster)) || IsBarred(attacker, monster);
  });
  ApplyOnlyAttackRules(attacker, targets);
  ApplyMustAttackRules(attacker, targets);
  return targets;
}

bool StaysOpen(Card attacker, Card target) {
  const Cards defenders = Defenders(attacker);
  if (!target) return MayAttackDirectly(attacker, defenders);
  return Contains(defenders, target) && !IsBarred(attacker, target);
}

// With EFFECT_EXTRA_ATTACK at 1, a monster with one used attack passes (1 <= 1) and may make a
// second; with two used it fails. EFFECT_EXTRA_ATTACK_MONSTER works the same way but leaves out
// the direct attack.
Targets TargetsLeft(Card attacker) {
  const int used = static_cast<int>(attacker->battles.used_attacks.size());
  if (used == 0 || used <= HighestValue(attacker, EFFECT_EXTRA_ATTACK)) {
    return TargetsInReach(attacker);
  }
  if (used <= HighestValue(attacker, EFFECT_EXTRA_ATTACK_MONSTER)) {
    return {TargetsInReach(attacker).monsters};
  }
  // Attacking all monsters means each one once, so those whose ids are already recorded drop out.
  // A direct attack made earlier rules this out altogether.
  if (!IsUnder(attacker, EFFECT_ATTACK_ALL) || HasAttacked(attacker, 0)) return {};
  Cards monsters = TargetsInReach(attacker).monsters;
  std::erase_if(monsters, [&](Card monster) {
    return HasAttacked(attacker, monster->real_field_id) ||
           !HoldsAgainst(attacker, EFFECT_ATTACK_ALL, monster);
  });
  return {std::move(monsters)};
}

// The costs are only tested here; AttackOnce() pays them later through the operations of the
// tolls.
bool MayDeclareAttack(Card attacker) {
  if (!attacker.CanAttack() || IsUnder(attacker, EFFECT_CANNOT_ATTACK_ANNOUNCE)) return false;
  return std::ranges::all_of(RulesOn(attacker, EFFECT_ATTACK_COST), [&](Effect toll) {
    return Passes(toll, toll->cost, attacker, attacker->place.controler);
  });
}

// A monster with no target left is not offered, and so cannot make attacking compulsory either.
bool ListAttacks(Player player, std::vector<Option>& into) {
  bool compulsory = false;
  const auto zones = game().players[player].monsters;
  for (Card monster : zones) {
    if (!monster || !MayDeclareAttack(monster) || TargetsLeft(monster).empty()) continue;
    into.push_back({.card = monster, .command = Command::Attack});
    // Nobody is made to pay for an attack.
    compulsory |= IsUnder(monster, EFFECT_MUST_ATTACK) && !IsUnder(monster, EFFECT_ATTACK_COST);
  }
  return compulsory;
}

}  // namespace engine

using namespace engine;

bool Card::CanAttack() const {
  const Card card = *this;
  if (card->place.location != LOCATION_MZONE || !IsFaceup() || card->forbidden) return false;
  if (card->status & STATUS_BATTLE_DESTROYED) return false;
  // A monster in Defense Position can attack only with EFFECT_DEFENSE_ATTACK on it.
  if (IsDefensePos() && !FirstEffectOn(card, EFFECT_DEFENSE_ATTACK)) return false;
  return !IsUnder(card, EFFECT_CANNOT_ATTACK);
}

bool Card::CanChainAttack() const { return CanChainAttack(ChainAttackOptions{}); }

bool Card::CanChainAttack(const ChainAttackOptions& options) const {
  const Card card = *this;
  // The attack under way is recorded only when it is over, hence the added one. With a limit of 2,
  // no recorded attack gives 1 and passes, while one recorded attack gives 2 and is refused. A
  // limit of 0 sets no bound.
  const int made = static_cast<int>(card->battles.used_attacks.size()) + 1;
  const Fighter attacker = game().battle.current.attacker;
  if (attacker.card != card || !attacker.HoldsItsSide()) return false;
  if (options.limit > 0 && made >= options.limit) return false;
  if (!Duel::IsTurnPlayer(attacker.controler) || IsSkipped(PHASE_BATTLE)) return false;
  if (!MayDeclareAttack(card)) return false;
  // A granted attack is not charged to the monster's own allowance, so reach is what counts, as in
  // Attack().
  const Targets targets = TargetsInReach(card);
  return options.monsters_only ? !targets.monsters.empty() : !targets.empty();
}

Card::AttackTargets Card::GetAttackableTarget() const {
  if (!IsLocation(LOCATION_MZONE)) return {};
  const bool attacking = game().battle.current.attacker.card == *this;
  Targets targets = TargetsLeft(*this);
  // An attack that an effect granted is not among those left.
  if (attacking && targets.empty()) targets = TargetsInReach(*this);
  return {Group(std::move(targets.monsters)), targets.direct};
}
