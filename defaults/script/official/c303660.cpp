// Equip only to the monster that this card names. Its controller's Traps are unaffected by its
// effects. When this card leaves the field, destroy the equipped monster. This card's activation
// and effects cannot be negated.
#include "card_script.h"

namespace c303660 {

constexpr Passcode id = 303660;

static bool shielded(Effect e, Card c) {
  Card ec = e.GetHandler().GetEquipTarget();
  return c.IsTrap() && ec && c.IsControler(ec.GetControler());
}

static bool immune(Effect e, Effect re) {
  return re.GetHandler() == e.GetHandler().GetEquipTarget();
}

static void desop(const Call& call) {
  Card tc = call.Handler().GetFirstCardTarget();
  if (tc && tc.IsLocation(LOCATION_MZONE)) Duel::Destroy(tc, REASON_EFFECT);
}

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c, [](Card monster) { return monster.IsCode(CARD_JINZO); })
      .AddProperty(EFFECT_FLAG_CANNOT_INACTIVATE | EFFECT_FLAG_CANNOT_DISABLE |
                   EFFECT_FLAG_CANNOT_NEGATE);

  FieldEffect(c, LOCATION_SZONE, EFFECT_IMMUNE_EFFECT)
      .SetProperty(EFFECT_FLAG_SET_AVAILABLE)
      .SetTargetRange(LOCATION_ONFIELD, LOCATION_ONFIELD)
      .SetTarget(shielded)
      .SetValue(immune)
      .Register();

  Watcher(c, EVENT_LEAVE_FIELD).SetOperation(desop).Register();
  SingleEffect(c, EFFECT_CANNOT_DISABLE).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_JINZO}}; }

}  // namespace c303660
