// While your Life Points are lower than the opponent's, the equipped monster's ATK is double its
// original ATK; while they are higher, it is half.
#include "card_script.h"

namespace c22046459 {

constexpr Passcode id = 22046459;

static bool condition() { return Duel::GetLP(PLAYER_0) != Duel::GetLP(PLAYER_1); }

static int attack(Effect e, Card monster) {
  Player you = e.GetHandlerPlayer();
  int base = monster.GetBaseAttack();
  return Duel::GetLP(you) < Duel::GetLP(you.Opponent()) ? 2 * base : Half(base);
}

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c);
  EquipEffect(c, EFFECT_SET_ATTACK).SetCondition(condition).SetValue(attack).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22046459
