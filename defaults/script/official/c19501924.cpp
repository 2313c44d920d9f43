// Target up to 2 face-up Pendulum monsters you control: place them in your Pendulum Zones. You can
// activate only 1 card of this name per turn.
#include "families/pendulums.h"

namespace c19501924 {

constexpr Passcode id = 19501924;

static bool target(const Call& call) {
  int free_zones = Duel::CheckLocation(call.tp, LOCATION_PZONE, 0) +
                   Duel::CheckLocation(call.tp, LOCATION_PZONE, 1);
  if (call.IsProbe() && !call.chkc) {
    // From the hand, this card takes a zone itself.
    bool room = call.Handler().IsLocation(LOCATION_SZONE) ||
                Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 1;
    if (free_zones == 0 || !room) return false;
  }
  Query monsters = Own(call.tp, LOCATION_MZONE).Where(pendulums::IsFaceup);
  return step::TargetAndDeclare(call, CATEGORY_NONE, aux::Stringid(id, 1), monsters, 1, free_zones);
}

static void activate(const Call& call) {
  for (Card tc : Duel::GetTargetCards(call.e)) {
    if (Duel::CheckPendulumZones(call.tp) && tc.IsRelateToEffect(call.e) &&
        tc.IsControler(call.tp) && pendulums::IsFaceup(tc)) {
      Duel::MoveToField(tc, call.tp, {.location = LOCATION_PZONE});
    }
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19501924
