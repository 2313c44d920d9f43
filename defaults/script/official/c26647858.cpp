// Target 1 face-up Warrior monster with 1500 or less ATK you control; equip this card to it.
// Monsters with 1900 or more ATK cannot attack it.
#include "card_script.h"

namespace c26647858 {

constexpr Passcode id = 26647858;

static bool is_small_warrior(Card c) { return c.IsRace(RACE_WARRIOR) && c.IsAttackBelow(1500); }

static bool target(const Call& call) {
  return step::TargetToEquipSelf(call, Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && is_small_warrior(c);
  }));
}

static bool forbidden_attacker(Effect e, Card attacker) {
  return attacker.IsAttackAbove(1900) && !attacker.IsImmuneToEffect(e);
}

static void activate(const Call& call) {
  Card c = call.Handler();
  if (!step::EquipSelfToTarget(call)) return;
  EquipEffect(c, EFFECT_CANNOT_BE_BATTLE_TARGET)
      .SetValue(forbidden_attacker)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .Register();
  step::LimitEquip(c, [](Effect, Card m) { return is_small_warrior(m); });
}

static void initial_effect(Card c) {
  SelfEquipActivation(c)
      .SetHintTiming(TIMING_NONE, TIMING_BATTLE_START)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26647858
