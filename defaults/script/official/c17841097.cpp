// If sent to the Graveyard as Synchro Material, the Synchro Monster inflicts piercing battle
// damage.
#include "card_script.h"
#include "families/material_rules.h"

namespace c17841097 {

constexpr Passcode id = 17841097;

static bool condition(const Call& call) {
  return material_rules::SentToGraveFor(call, REASON_SYNCHRO);
}

static void operation(const Call& call) {
  Card c = call.Handler();
  step::Give(c, c.GetReasonCard(), EFFECT_PIERCE, {});
}

static void initial_effect(Card c) {
  Watcher(c, EVENT_BE_MATERIAL)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetCondition(condition)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17841097
