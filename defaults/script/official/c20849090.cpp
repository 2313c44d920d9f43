// While on the field, this card cannot be targeted by your opponent's card effects. During your
// Standby Phase: gain 1000 Life Points. If this card is destroyed by battle or card effect and sent
// to the Graveyard: you can banish it from the Graveyard; Special Summon 1 Kozmo monster of Level 6
// or lower from your Deck.
#include "families/kozmo.h"

namespace c20849090 {

constexpr Passcode id = 20849090;

static bool reccon(const Call& call) {
  return Duel::GetTurnPlayer() == call.Handler().GetControler();
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_CANNOT_BE_EFFECT_TARGET)
      .WhileIn(LOCATION_MZONE)
      .SetValue(aux::tgoval)
      .Register();

  ForcedTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_STANDBY)
      .Does(action::Recover(1000))
      .SetCountLimit(1)
      .SetCondition(reccon)
      .Register();

  kozmo::DeckSummon(c, 6).AddProperty(EFFECT_FLAG_DAMAGE_STEP).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_KOZMO}}; }

}  // namespace c20849090
