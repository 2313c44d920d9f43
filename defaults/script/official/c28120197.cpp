// A player whose monster attacks a Defense Position Rock monster takes double battle damage from
// that battle.
#include "card_script.h"

namespace c28120197 {

constexpr Passcode id = 28120197;

static bool attacks_defending_rock(Player player) {
  Card attacker = Duel::GetAttacker();
  Card target = Duel::GetAttackTarget();
  return attacker && attacker.IsControler(player) && target && target.IsDefensePos() &&
         target.IsRace(RACE_ROCK);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Effect yours =
      PlayerEffect(c, LOCATION_FZONE, EFFECT_CHANGE_BATTLE_DAMAGE, Side::You)
          .SetCondition([](Effect e) { return attacks_defending_rock(e.GetHandlerPlayer()); })
          .SetValue(DOUBLE_DAMAGE)
          .Register();
  yours.Clone()
      .SetTargetRange(Side::Opponent)
      .SetCondition(
          [](Effect e) { return attacks_defending_rock(e.GetHandlerPlayer().Opponent()); })
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28120197
