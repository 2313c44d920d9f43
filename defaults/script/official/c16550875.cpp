// Equip only to an Inzektor monster. It gains 800 ATK and DEF. If this face-up card on the field is
// sent to the Graveyard: target 1 Inzektor monster in your Graveyard; add it to your hand.
#include "families/inzektor.h"

namespace c16550875 {

constexpr Passcode id = 16550875;

static bool thcon(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousPosition(POS_FACEUP) && c.IsPreviousLocation(LOCATION_ONFIELD);
}

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c, inzektor::IsMonster);
  aux::AddEquipStatChange(c, 800, 800);

  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Checked(action::AddTargetToHand(Yours(LOCATION_GRAVE, inzektor::IsMonster))))
      .SetCondition(thcon)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_INZEKTOR}};
}

}  // namespace c16550875
