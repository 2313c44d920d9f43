// Each monster on the field gains 500 ATK and DEF while another face-up monster on the field has
// its name.
#include "card_script.h"

namespace c504700166 {

constexpr Passcode id = 504700166;

static bool shares_its_name(Effect, Card c) {
  Passcode code = c.GetCode();
  return Duel::IsExistingMatchingCard(
      Both(LOCATION_MZONE)
          .Where(aux::FaceupFilter([code](Card m) { return m.IsCode(code); }))
          .Except(c));
}

static void initial_effect(Card c) {
  Activation(c).SetProperty(EFFECT_FLAG_DAMAGE_CAL).Register();
  FieldEffect(c, LOCATION_SZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetTarget(shares_its_name)
      .SetValue(500)
      .RegisterWithClones({EFFECT_UPDATE_DEFENSE});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700166
