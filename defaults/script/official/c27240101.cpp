// 2 Level 1 monsters. Unaffected by other cards' effects. Quick, once per turn: detach 2 materials;
// this turn this card cannot be destroyed by battle, and you take no damage from its battles.
#include "card_script.h"

namespace c27240101 {

constexpr Passcode id = 27240101;

static bool immval(Effect e, Effect other) { return other.GetOwner() != e.GetOwner(); }

static void operation(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  Effect shield = SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE)
                      .SetDescription(aux::SystemString(3000))
                      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
                      .SetValue(1)
                      .SetReset(RESETS_STANDARD_PHASE_END)
                      .Register();
  shield.Clone()
      .SetCode(EFFECT_AVOID_BATTLE_DAMAGE)
      .SetDescription(aux::SystemString(3210))
      .Register();
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 1, .count = 2});

  SingleEffect(c, EFFECT_IMMUNE_EFFECT).WhileIn(LOCATION_MZONE).SetValue(immval).Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetHintTiming(TIMING_NONE, TIMING_BATTLE_START)
      .SetCountLimit(1)
      .SetCost(Cost::DetachFromSelf(2))
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27240101
