// When you take battle damage: discard 1 card; Special Summon 1 monster with ATK less than or equal
// to the damage you took from your Deck in Attack Position.
#include "card_script.h"
#include "families/battle_aftermath.h"

namespace c28378427 {

constexpr Passcode id = 28378427;

static bool condition(const Call& call) { return call.ep == call.tp; }

static void initial_effect(Card c) {
  Activation(c, EVENT_BATTLE_DAMAGE)
      .SetCondition(condition)
      .SetCost(Cost::DiscardOther())
      .Does(action::Summon(battle_aftermath::AnyUpToTheDamage, {.position = POS_FACEUP_ATTACK}))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28378427
