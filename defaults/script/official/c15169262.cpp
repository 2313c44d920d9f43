// When this card is sent from the field to the Graveyard: all face-up Laval monsters you control
// gain 200 ATK for each Laval card in your Graveyard, until the end of this turn.
#include "families/laval.h"

namespace c15169262 {

constexpr Passcode id = 15169262;

static bool condition(const Call& call) {
  return call.Handler().IsPreviousLocation(LOCATION_ONFIELD);
}

static void operation(const Call& call) {
  Group monsters =
      Duel::GetMatchingGroup(Own(call.tp, LOCATION_MZONE).Where(aux::FaceupFilter(laval::Is)));
  if (monsters.empty()) return;
  int gain = 200 * Duel::GetMatchingGroupCount(Own(call.tp, LOCATION_GRAVE).Where(laval::Is));
  for (Card monster : monsters) {
    step::Give(call.Handler(), monster, EFFECT_UPDATE_ATTACK, gain, RESETS_STANDARD_PHASE_END);
  }
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCondition(condition)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_LAVAL}}; }

}  // namespace c15169262
