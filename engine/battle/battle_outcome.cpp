// The sums of damage calculation: who loses the battle, and who takes how much.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "game.h"
#include "locks.h"

namespace engine {
namespace {

// Low enough that two such amounts fit in an int: Distribute can add up to 2,000,000,000 for one
// player, below the limit of 2,147,483,647.
constexpr int kMostDamage = 1'000'000'000;

// A battle as one player sees it. Either monster may be absent.
struct View {
  Player player;
  Card own;
  Card opposing;
};

// The attacker's present controller decides the sides, so there must be an attacker. In a direct
// attack that player's view has no opposing monster, and the other player's view has no monster of
// their own.
View ViewOf(Player player) {
  const Card attacker = CurrentBattle().attacker.card;
  const Card target = CurrentBattle().target.card;
  if (attacker->place.controler == player) return {player, attacker, target};
  return {player, target, attacker};
}

// The cap comes before the multiplication, which therefore cannot overflow: 800 gives 1600, and
// 700,000,000 gives 1,000,000,000.
int Doubled(int damage) { return std::min(damage, kMostDamage / 2) * 2; }

int PowerOf(Card attacker) {
  if (attacker.IsDefensePos()) {
    for (Effect effect : EffectsOn(attacker, EFFECT_DEFENSE_ATTACK)) {
      if (ValueOf(effect).Int() == 1) return attacker.GetDefense();
    }
  }
  return attacker.GetAttack();
}

// Piercing effects do not add up; the largest result counts. With an excess of 500, a plain and a
// doubling effect together give 1000, and no effect gives 0.
int PiercingDamage(Card attacker, int excess) {
  int damage = 0;
  for (Effect effect : RulesOn(attacker, EFFECT_PIERCE)) {
    damage = std::max(damage, ValueOf(effect).Int() == DOUBLE_DAMAGE ? Doubled(excess) : excess);
  }
  return damage;
}

// Sets damage for at most one player, which CalculateOutcome relies on. With 2000 ATK against 1500
// ATK the target loses and its controller takes 500; against 2500 DEF the attacker survives, but
// its controller takes 500.
Outcome CompareMonsters(Card attacker, Card target) {
  Outcome outcome;
  const int power = PowerOf(attacker);
  if (!target) {
    outcome.damage[attacker->place.controler.Opponent()] = power;
    return outcome;
  }
  const bool defending = target.IsDefensePos();
  const int excess = power - (defending ? target.GetDefense() : target.GetAttack());
  if (excess > 0) {
    outcome.target_loses = true;
    outcome.damage[target->place.controler] = defending ? PiercingDamage(attacker, excess) : excess;
  } else if (excess < 0) {
    outcome.attacker_loses = !defending;
    outcome.damage[attacker->place.controler] = -excess;
  } else if (!defending && (power > 0 || game().Has(DUEL_0_ATK_DESTROYED))) {
    // Equal ATK destroys both, though 0 against 0 does so only under the duel flag. An attack
    // equal to the DEF changes nothing.
    outcome.attacker_loses = outcome.target_loses = true;
  }
  return outcome;
}

// The code lies on the player's monster, or on the player, who need not have one in the battle.
bool Shields(const View& view, Code code) {
  return view.own ? HoldsAgainst(view.own, code, view.opposing)
                  : AnyHolds(view.player, code, view.opposing);
}

bool IsDamageShared(const View& view) {
  for (Card monster : {view.own, view.opposing}) {
    if (monster && IsUnder(monster, EFFECT_BOTH_BATTLE_DAMAGE)) return true;
  }
  return false;
}

Effects DamageChanges(const View& view) {
  Effects changes = EffectsOn(view.player, EFFECT_CHANGE_BATTLE_DAMAGE);
  for (Card monster : {view.own, view.opposing}) {
    if (!monster) continue;
    for (Effect effect : EffectsOn(monster, EFFECT_CHANGE_BATTLE_DAMAGE)) changes.push_back(effect);
  }
  return changes;
}

// Doubling and halving each apply once, and the lowest fixed amount overrides both.
int Changed(const View& view, int damage) {
  bool doubled = false, halved = false;
  std::optional<int> fixed;
  for (Effect effect : DamageChanges(view)) {
    const int value = ValueOf(effect, view.player).Int();
    if (value == DOUBLE_DAMAGE) {
      doubled = true;
    } else if (value == HALF_DAMAGE) {
      halved = true;
    } else if (value >= 0) {
      // The first fixed amount is compared with itself, later ones with the lowest so far.
      // Negative values other than the two constants are ignored.
      fixed = std::min(value, fixed.value_or(value));
    }
  }
  if (doubled) damage = Doubled(damage);
  return fixed.value_or(halved ? Half(damage) : damage);
}

bool IsSpared(const View& view) {
  return Shields(view, EFFECT_AVOID_BATTLE_DAMAGE) ||
         (view.opposing && HoldsAgainst(view.opposing, EFFECT_NO_BATTLE_DAMAGE, view.own));
}

// Sharing comes first, then reflection, then prevention and changes of the amount.
PerPlayer<int> Distribute(Player loser, int amount) {
  PerPlayer<int> damage;
  const bool shared = IsDamageShared(ViewOf(loser));
  for (Player player : BOTH_PLAYERS) {
    if (player != loser && !shared) continue;
    const bool reflected = Shields(ViewOf(player), EFFECT_REFLECT_BATTLE_DAMAGE);
    // Added rather than assigned, because reflection can send both shares to one player: a shared
    // 1000 that one side reflects leaves 2000 for the other.
    damage[reflected ? player.Opponent() : player] += std::min(amount, kMostDamage);
  }
  // A second loop, since the first may still add to a player it has already passed.
  for (Player player : BOTH_PLAYERS) {
    if (damage[player] == 0) continue;
    const View view = ViewOf(player);
    damage[player] = IsSpared(view) ? 0 : Changed(view, damage[player]);
  }
  return damage;
}

}  // namespace

Outcome CalculateOutcome() {
  Outcome outcome = CompareMonsters(CurrentBattle().attacker.card, CurrentBattle().target.card);
  for (Player player : BOTH_PLAYERS) {
    if (outcome.damage[player] <= 0) continue;
    // This replaces the amounts of both players, so the loop must stop here or it could distribute
    // the result again.
    outcome.damage = Distribute(player, outcome.damage[player]);
    break;
  }
  return outcome;
}

}  // namespace engine
