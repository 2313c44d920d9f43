// 2 Level 5 monsters
// Once per turn (Quick Effect): you can detach 1 material from this card; Ninja monsters you
// control cannot be destroyed by battle or card effects this turn.
#include "card_script.h"

namespace c19333131 {

constexpr Passcode id = 19333131;

static void operation(const Call& call) {
  Effect battle = FieldEffect(call.Handler(), EFFECT_INDESTRUCTABLE_BATTLE)
                      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
                      .SetTarget(aux::TargetBoolFunction(
                          [](Card c) { return c.IsFaceup() && c.IsSetCard(SET_NINJA); }))
                      .SetValue(1)
                      .SetReset(RESET_PHASE | PHASE_END);
  Effect effects = battle.Clone().SetCode(EFFECT_INDESTRUCTABLE_EFFECT);
  battle.RegisterFor(call.tp);
  effects.RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.level = 5, .count = 2});
  c.EnableReviveLimit();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCost(Cost::DetachFromSelf())
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_series = {SET_NINJA}, .xyz_number = 12};
}

}  // namespace c19333131
