// Gains 500 ATK while a FIRE monster is on the field. When this card destroys an opponent's monster
// by battle while a WIND monster is on the field: it can attack once again in a row.
#include "card_script.h"

namespace c30314994 {

constexpr Passcode id = 30314994;

static bool is_on_field(Attribute attribute) {
  return Duel::IsExistingMatchingCard(Both(LOCATION_MZONE).Where([attribute](Card c) {
    return c.IsFaceup() && c.IsAttribute(attribute);
  }));
}

static bool atcon(const Call& call) {
  return aux::bdocon(call) && call.Handler().CanChainAttack() && is_on_field(ATTRIBUTE_WIND);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetCondition([] { return is_on_field(ATTRIBUTE_FIRE); })
      .SetValue(500)
      .Register();

  OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(atcon)
      .Does(action::AttackAgain())
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30314994
