// Equip only to a Warrior monster. It gains 500 ATK. Once per turn: you can gain 500 Life Points.
// If this face-up card on the field is destroyed and sent to the Graveyard: you can target 1 Noble
// Knight Warrior monster you control; equip this card to it. You can use this effect of this card's
// name only once per turn. You can only control 1 card of this name.
#include "families/noble_knight.h"

namespace c23562407 {

constexpr Passcode id = 23562407;

// The player and the amount go with the link, though the effect targets no player.
static bool rectg(const Call& call) {
  return call.IsProbe() || step::AimAtPlayer(CATEGORY_RECOVER, call.tp, 500);
}

static void recop(const Call& call) {
  if (step::RelatedSelf(call)) step::RecoverTargetPlayer();
}

static void initial_effect(Card c) {
  noble_knight::AddUniqueArms(c, id, 1);

  EquipEffect(c, EFFECT_UPDATE_ATTACK).SetValue(500).Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_RECOVER)
      .SetCountLimit(1)
      .SetTarget(rectg)
      .SetOperation(recop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_NOBLE_KNIGHT}};
}

}  // namespace c23562407
