// If this card is Tribute Summoned by Tributing a Naturia monster: your opponent cannot activate
// Spell and Trap Cards while this card is on the field.
#include "families/naturia.h"

namespace c20174189 {

constexpr Passcode id = 20174189;

static void matcheck(Effect e, Card c) {
  e.SetLabel(c.GetMaterial().IsExists(naturia::Is) ? 1 : 0);
}

static bool lockcon(const Call& call) {
  Card c = call.Handler();
  return c.IsTributeSummoned() && c.GetMaterialCount() > 0 &&
         call.e.GetLabelObject<Effect>().GetLabel() != 0;
}

static bool card_activation(Effect, Effect re, Player) {
  return re.IsHasType(EFFECT_TYPE_ACTIVATE);
}

static void lockop(const Call& call) {
  Card c = call.Handler();
  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_ACTIVATE, Side::Opponent)
      .SetValue(card_activation)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .Register();
}

static void initial_effect(Card c) {
  Effect check = SingleEffect(c, EFFECT_MATERIAL_CHECK).SetValue(matcheck).Register();
  Watcher(c, EVENT_SUMMON_SUCCESS)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetLabelObject(check)
      .SetCondition(lockcon)
      .SetOperation(lockop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_NATURIA}};
}

}  // namespace c20174189
