// You can target 1 face-up Superheavy Samurai monster you control; equip this card from your hand
// or your Monster Zone to it. The equipped monster can make a second attack during each Battle
// Phase. While this card is equipped: you can Special Summon this card. You can use this effect of
// this card's name only once per turn.
#include "families/superheavy_samurai.h"

namespace c14624296 {

constexpr Passcode id = 14624296;

static bool only_it(Effect e, Card monster) { return monster == e.GetLabelObject<Card>(); }

static void bonus(Card c, Card monster) {
  SingleEffect(c, EFFECT_EQUIP_LIMIT)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetLabelObject(monster)
      .SetValue(only_it)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .Register();
  EquipEffect(c, EFFECT_EXTRA_ATTACK)
      .SetValue(1)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .Register();
  Ignition(c, LOCATION_SZONE)
      .SetCountLimit(1, id)
      .Does(action::SummonSelf())
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .Register();
}

static void initial_effect(Card c) { superheavy_samurai::AddSelfEquip<bonus>(c); }

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SUPERHEAVY_SAMURAI}};
}

}  // namespace c14624296
