// You can Set this card as a Spell. If this Set card is destroyed in the opponent's turn and sent
// to the Graveyard: Special Summon it. If this card is Special Summoned in the opponent's turn:
// for the rest of this turn, the opponent's monsters cannot attack face-up Artifact monsters.
#include "families/artifact.h"

namespace c11475049 {

constexpr Passcode id = 11475049;

static bool is_shielded(Effect, Card c) { return artifact::IsFaceup(c) && c.IsMonster(); }

static void operation(const Call& call) {
  FieldEffect(call.Handler(), EFFECT_CANNOT_SELECT_BATTLE_TARGET)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetValue(is_shielded)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  artifact::AddSetAsSpell(c, id);

  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCondition(artifact::InOpponentsTurn)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ARTIFACT}};
}

}  // namespace c11475049
