// You can Set this card as a Spell. If this Set card is destroyed in the opponent's turn and sent
// to the Graveyard: Special Summon it. If this card is Special Summoned in the opponent's turn:
// for the rest of this turn, the opponent cannot Special Summon from the Extra Deck.
#include "families/artifact.h"

namespace c20292186 {

constexpr Passcode id = 20292186;

static bool from_extra(Effect, Card c) { return c.IsLocation(LOCATION_EXTRA); }

static void operation(const Call& call) {
  Card c = call.Handler();
  PlayerEffect(c, EFFECT_CANNOT_SPECIAL_SUMMON, Side::Opponent)
      .SetDescription(aux::Stringid(id, 2))
      .AddProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetTarget(from_extra)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  aux::addTempLizardCheck(c, call.tp, {}, {.own = LOCATION_NONE, .opposing = kEveryPlace});
}

static void initial_effect(Card c) {
  artifact::AddSetAsSpell(c, id);

  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCondition(artifact::InOpponentsTurn)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20292186
