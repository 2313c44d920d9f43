// Unaffected by Spell effects. During the End Phase of a turn in which this card destroyed a
// monster by battle: you can send this card to the Graveyard; Special Summon 1 of the next Level
// of its line from your hand or Deck, ignoring its summoning conditions.
#include "card_script.h"

namespace c11224103 {

constexpr Passcode id = 11224103;
constexpr Passcode kNext = 48229808;

static void markop(const Call& call) {
  call.Handler().RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END);
}

static bool immune(Effect, Effect applying) { return applying.IsSpellEffect(); }

static bool spcon(const Call& call) { return call.Handler().GetFlagEffect(id) > 0; }

static void initial_effect(Card c) {
  Watcher(c, EVENT_BATTLE_DESTROYING)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCondition(aux::bdcon)
      .SetOperation(markop)
      .Register();

  SingleEffect(c, EFFECT_IMMUNE_EFFECT).WhileIn(LOCATION_MZONE).SetValue(immune).Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(spcon)
      .SetCost(Cost::SelfToGrave)
      .Does(action::SummonNextStage(kNext))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kNext},
          .LVnum = 6,
          .LVset = SET_HORUS_BLACK_FLAME_DRAGON};
}

}  // namespace c11224103
