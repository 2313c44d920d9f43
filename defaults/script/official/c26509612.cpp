// In your opponent's Battle Phase, if you control 74711057: for this Battle Phase their Level 4 or
// lower monsters must attack, and must attack that monster.
#include "card_script.h"

namespace c26509612 {

// Activation puts two lingering effects on the opponent's monsters, one forcing an attack and one
// fixing what is attacked. The target step only checks that both kinds of monster are face-up and
// stores nothing, so activate works from the filters alone.
constexpr Passcode id = 26509612;
constexpr Passcode kLure = 74711057;

static bool is_lure(Card c) { return c.IsCode(kLure); }
static bool is_small(Card c) { return c.IsLevelBelow(4); }

static bool target(const Call& call) {
  if (!call.IsProbe()) return true;
  return Duel::IsExistingMatchingCard(
             Own(call.tp, LOCATION_MZONE).Where(aux::FaceupFilter(is_lure))) &&
         Duel::IsExistingMatchingCard(
             Opposing(call.tp, LOCATION_MZONE).Where(aux::FaceupFilter(is_small)));
}

static void activate(const Call& call) {
  Effect must_attack = FieldEffect(call.Handler(), EFFECT_MUST_ATTACK)
                           .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
                           .SetTarget(aux::TargetBoolFunction(is_small))
                           .SetReset(RESET_PHASE | PHASE_BATTLE)
                           .RegisterFor(call.tp);
  // The clone keeps the range, the Level filter and the reset, so both effects cover the same
  // attackers and end together. SetTarget picks who must attack, while SetValue picks the monster
  // they must attack.
  must_attack.Clone()
      .SetCode(EFFECT_MUST_ATTACK_MONSTER)
      .SetValue(aux::TargetBoolFunction(is_lure))
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetHintTiming(TIMING_NONE, TIMING_BATTLE_START)
      .SetCondition([](const Call& call) { return Duel::IsBattlePhase(call.Opponent()); })
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kLure}}; }

}  // namespace c26509612
