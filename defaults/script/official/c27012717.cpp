// All other monsters lose 500 ATK. Once per turn: destroy all face-up monsters with less ATK than
// this card.
#include "card_script.h"

namespace c27012717 {

constexpr Passcode id = 27012717;

static Query weaker(const Call& call) {
  return Both(LOCATION_MZONE).Where([attack = call.Handler().GetAttack()](Card c) {
    return c.IsFaceup() && c.GetAttack() < attack;
  });
}

static void desop(const Call& call) {
  if (step::FaceupSelf(call)) Duel::Destroy(Duel::GetMatchingGroup(weaker(call)), REASON_EFFECT);
}

static void initial_effect(Card c) {
  FieldEffect(c, LOCATION_MZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetTarget([](Effect e, Card monster) { return monster != e.GetHandler(); })
      .SetValue(-500)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .Does(action::DestroyAll(weaker))
      .SetOperation(desop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27012717
