// When control of the equipped monster changes: its new controller takes damage equal to its base
// ATK.
#include "card_script.h"
#include "families/equip_triggers.h"

namespace c21702241 {

// Damage is worked out twice from the equipped monster's current controller and base ATK: target
// announces it for the chain, and operation reads both afresh when it deals the damage.
constexpr Passcode id = 21702241;

static bool target(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return c.IsRelateToEffect(call.e) && !c.IsStatus(STATUS_CHAINING);
  // Without an equip target the trigger still activates, only with no damage announced.
  if (Card ec = c.GetEquipTarget()) {
    Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(ec.GetControler(), ec.GetBaseAttack()));
  }
  return true;
}

static void operation(const Call& call) {
  // If base ATK was 1000 at activation and is 1500 now, 1500 is dealt.
  Card ec = call.Handler().GetEquipTarget();
  if (!step::RelatedSelf(call) || !ec) return;
  Duel::Damage(ec.GetControler(), ec.GetBaseAttack(), REASON_EFFECT);
}

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c);

  ForcedTrigger(c, LOCATION_SZONE, EVENT_CONTROL_CHANGED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DAMAGE)
      .SetCondition(equip_triggers::EventConcernsEquipped)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21702241
