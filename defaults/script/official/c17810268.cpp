// Cannot be destroyed by battle; destroyed while in face-up Defense Position. When Normal
// Summoned: place 1 fog counter on it for each face-up Cloudian monster on the field. You can
// remove 2 fog counters from this card to target 1 Spell or Trap on the field; destroy it.
#include "card_script.h"
#include "families/cloudian.h"

namespace c17810268 {

constexpr Passcode id = 17810268;

static void initial_effect(Card c) {
  cloudian::AddBase(c);
  cloudian::AddFogTrigger(c, id);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCost(Cost::RemoveCounterFromSelf(COUNTER_FOG, 2))
      .Does(action::DestroyTarget(Anyones(LOCATION_ONFIELD, &Card::IsSpellTrap)))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_CLOUDIAN},
          .counter_place_list = {COUNTER_FOG}};
}

}  // namespace c17810268
