// Send 1 World Legacy or Orcust monster from your hand or face-up field to the Graveyard; draw 2
// cards. You can only activate 1 card with this name per turn.
#include "card_script.h"

namespace c26845680 {

constexpr Passcode id = 26845680;

static bool paid(Card c) {
  return c.IsMonster() && c.IsSetCard({SET_WORLD_LEGACY, SET_ORCUST}) &&
         (c.IsLocation(LOCATION_HAND) || c.IsFaceup());
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Draw(2))
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCost(Cost::ToGrave(Yours(LOCATION_HAND | LOCATION_MZONE, paid)))
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_series = {SET_WORLD_LEGACY, SET_ORCUST}};
}

}  // namespace c26845680
