// When this card inflicts battle damage to your opponent, while its Level is below 12: its Level
// rises by 1.
#include "card_script.h"
#include "families/battle_damage_dealers.h"

namespace c19012345 {

constexpr Passcode id = 19012345;

static bool condition(const Call& call) {
  return battle_damage_dealers::OpponentTook(call) && call.Handler().GetLevel() < 12;
}

static void operation(const Call& call) {
  if (Card c = step::FaceupSelf(call)) {
    step::Give(c, c, EFFECT_UPDATE_LEVEL, 1, RESET_EVENT | RESETS_STANDARD_DISABLE);
  }
}

static void initial_effect(Card c) {
  battle_damage_dealers::DamageTrigger(c, /*forced=*/true, id)
      .SetCondition(condition)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19012345
