// You can Special Summon this card only once per turn. Once per turn: you can banish 1 Ritual
// Beast card from your hand, then target 1 card your opponent controls; return it to the hand.
#include "families/ritual_beast.h"

namespace c13890468 {

constexpr Passcode id = 13890468;

static void initial_effect(Card c) {
  c.SetSPSummonOnce(id);

  Ignition(c, LOCATION_MZONE)
      .SetCountLimit(1)
      .SetCost(Cost::Banish(Yours(LOCATION_HAND, ritual_beast::Is)))
      .Does(action::ReturnTargetToHand(Theirs(LOCATION_ONFIELD)))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_RITUAL_BEAST}};
}

}  // namespace c13890468
