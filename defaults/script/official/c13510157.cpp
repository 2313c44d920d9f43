// If you control a face-up LIGHT Tistina monster: you can Special Summon this card from your hand
// or Graveyard. You can use this effect of this card's name only once per turn. While your opponent
// controls a face-down monster, Tistina monsters you control can attack directly.
#include "card_script.h"

namespace c13510157 {

constexpr Passcode id = 13510157;

static bool spcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsSetCard(SET_TISTINA) && c.IsMonster() &&
           c.IsAttribute(ATTRIBUTE_LIGHT);
  }));
}

static bool directcon(Effect e) {
  return Duel::IsExistingMatchingCard(
      Opposing(e.GetHandlerPlayer(), LOCATION_MZONE).Where(&Card::IsFacedown));
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND | LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_DIRECT_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(aux::TargetBoolFunction([](Card m) { return m.IsSetCard(SET_TISTINA); }))
      .SetCondition(directcon)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_TISTINA}};
}

}  // namespace c13510157
