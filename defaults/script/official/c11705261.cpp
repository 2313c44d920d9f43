// You can only control 1 face-up card of this name. Each time a Utopia monster you control is Xyz
// Summoned: you can pay 500 Life Points; draw 1 card.
#include "card_script.h"

namespace c11705261 {

constexpr Passcode id = 11705261;

static bool drcon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return c.IsSetCard(SET_UTOPIA) && c.IsControler(tp) && c.IsXyzSummoned();
  });
}

static void initial_effect(Card c) {
  c.SetUniqueOnField(Side::You, id);

  Activation(c).Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(drcon)
      .SetCost(Cost::PayLP(500))
      .Does(action::DrawIfRelated(1))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_UTOPIA}};
}

}  // namespace c11705261
