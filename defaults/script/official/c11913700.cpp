// Equip only to a Fusion Monster that lists CARD_NEOS as material. It need not return to the Extra
// Deck in the End Phase. If this card leaves the field because the equipped monster left the field:
// you can Special Summon 1 CARD_NEOS from your hand, Deck or Graveyard.
#include "families/hero.h"

namespace c11913700 {

constexpr Passcode id = 11913700;
constexpr Code kReturnIsOptional = 42015635;

static bool spcon(const Call& call) {
  Card c = call.Handler();
  Card ec = c.GetPreviousEquipTarget();
  return c.IsReason(REASON_LOST_TARGET) && ec &&
         !ec.IsLocation(LOCATION_ONFIELD | LOCATION_OVERLAY);
}

static Query neos(const Call& call) {
  return step::GraveGuarded(
      call, Own(call.tp, LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE).Where([](Card c) {
        return c.IsCode(CARD_NEOS);
      }));
}

static void initial_effect(Card c) {
  aux::AddEquipProcedure(
      c, [](Card m) { return m.IsType(TYPE_FUSION) && m.ListsCodeAsMaterial(CARD_NEOS); });

  EquipEffect(c, kReturnIsOptional).Register();

  OptionalTrigger(c, EVENT_LEAVE_FIELD)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_STEP)
      .SetCondition(spcon)
      .Does(action::Summon(neos, {}, action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_NEOS}}; }

}  // namespace c11913700
