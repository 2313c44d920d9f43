// When you take damage: Special Summon 1 DARK Spellcaster monster with ATK less than or equal to
// the damage you took from your Deck.
#include "card_script.h"
#include "families/battle_aftermath.h"

namespace c16964437 {

constexpr Passcode id = 16964437;

static bool condition(const Call& call) { return call.ep == call.tp; }

static bool dark_spellcaster(Card c) {
  return c.IsRace(RACE_SPELLCASTER) && c.IsAttribute(ATTRIBUTE_DARK);
}

static Query monsters(const Call& call) {
  return battle_aftermath::UpToTheDamage(call, dark_spellcaster);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_DAMAGE)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCondition(condition)
      .Does(action::Summon(monsters))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16964437
