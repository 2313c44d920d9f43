// Equip only to a Warrior monster. It gains 500 ATK. Once per turn: you can gain 500 Life Points.
// If this face-up card on the field is destroyed and sent to the Graveyard: you can target 1 Noble
// Knight Warrior monster you control; equip this card to it. You can use this effect of this card's
// name only once per turn. You can only control 1 card of this name.
#include "families/noble_knight.h"

namespace c23562407 {

constexpr Passcode id = 23562407;

static void recop(const Call& call) {
  if (step::RelatedSelf(call)) step::RecoverTargetPlayer();
}

static void initial_effect(Card c) {
  noble_knight::AddUniqueArms(c, id, 1);

  EquipEffect(c, EFFECT_UPDATE_ATTACK).SetValue(500).Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .Does(action::Recover(500))
      .SetOperation(recop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_NOBLE_KNIGHT}};
}

}  // namespace c23562407
