// While you control a face-up GADGET monster, this card gains 2000 ATK.
#include "card_script.h"

namespace c13316346 {

constexpr Passcode id = 13316346;

static bool atkcon(Effect e) {
  return Duel::IsExistingMatchingCard(
      Own(e.GetHandlerPlayer(), LOCATION_MZONE).Where(aux::FaceupFilter([](Card c) {
        return c.IsSetCard(SET_GADGET);
      })));
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(atkcon)
      .SetValue(2000)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GADGET}};
}

}  // namespace c13316346
