// 2 Level 9 monsters. The opponent's effects cannot target your other monsters that were summoned
// from the Graveyard. Once per turn by name: detach 1 material and target a Level 9 monster in your
// Graveyard or any monster in the opponent's; Special Summon it.
#include "card_script.h"

namespace c28981598 {

constexpr Passcode id = 28981598;

static bool is_protected(Effect e, Card c) {
  return c.IsSummonLocation(LOCATION_GRAVE) && c != e.GetHandler();
}

static Query sptargets(const Call& call) {
  return Both(LOCATION_GRAVE).Where([tp = call.tp](Card c) {
    return !c.IsControler(tp) || c.IsLevel(9);
  });
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 9, .count = 2});

  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_BE_EFFECT_TARGET)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(is_protected)
      .SetValue(aux::tgoval)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(Cost::DetachFromSelf(1))
      .Does(action::SummonTarget(sptargets))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28981598
