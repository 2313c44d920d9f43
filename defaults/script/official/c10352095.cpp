// As you activate this card, declare an Attribute that its target does not have. The equipped
// monster has that Attribute.
#include "card_script.h"

namespace c10352095 {

constexpr Passcode id = 10352095;

static bool declare(const Call& call, Card monster) {
  if (call.IsProbe()) return true;
  Attribute declared = monster.AnnounceAnotherAttribute(call.tp);
  call.Handler().RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD, {.label = declared});
  call.Handler().SetHint(CHINT_ATTRIBUTE, declared);
  return true;
}

static bool has_declared(Effect e) { return e.GetHandler().HasFlagEffect(id); }

static int declared_attribute(Effect e) {
  return e.GetHandler().GetFlagEffectLabel(id).value_or(0);
}

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c, {.target = declare});
  EquipEffect(c, EFFECT_CHANGE_ATTRIBUTE)
      .SetCondition(has_declared)
      .SetValue(declared_attribute)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10352095
