// Once per turn: banish 2 LIGHT monsters from your Graveyard, then target 1 face-up monster with
// more ATK than this card: destroy it.
#include "card_script.h"

namespace c16556849 {

constexpr Passcode id = 16556849;

static bool costfilter(Card c) {
  return c.IsAttribute(ATTRIBUTE_LIGHT) && aux::SpElimFilter(c, {.faceup = true});
}

static Query cost_cards(const Call& call) {
  return Own(call.tp, LOCATION_MZONE | LOCATION_GRAVE).Where(costfilter).Except(call.Handler());
}

static Query stronger(const Call& call) {
  return Both(LOCATION_MZONE).Where([attack = call.Handler().GetAttack()](Card c) {
    return c.IsFaceup() && c.GetAttack() > attack;
  });
}

static void operation(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (step::FaceupSelf(call) && tc && stronger(call).Accepts(tc)) Duel::Destroy(tc, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCost(Cost::Banish(cost_cards, 2))
      .Does(action::DestroyTarget(stronger))
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16556849
