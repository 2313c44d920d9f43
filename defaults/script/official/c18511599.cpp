// 2 Level 6 Dinosaurs. Cannot be destroyed by effects while it has material. When the opponent
// Special Summons monsters: detach 1 material; destroy them.
#include "families/xyz_materials.h"

namespace c18511599 {

constexpr Passcode id = 18511599;

// The summoned monsters are kept as they arrived: one that has moved on since is no longer one of
// them, though it may stand on the field again.
static bool condition(const Call& call) {
  return step::KeepEventCards(call, [](Card) { return true; });
}

static Group summoned_by_opponent(const Call& call) {
  return step::KeptEventCards(call, call.eg).Filter([&call](Card c) {
    return c.IsSummonPlayer(call.Opponent());
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) return !summoned_by_opponent(call).empty();
  Duel::SetTargetCard(step::KeptEventCards(call, call.eg));
  return step::Declare(call, CATEGORY_DESTROY, TheCards(summoned_by_opponent(call)));
}

static void operation(const Call& call) {
  Duel::Destroy(summoned_by_opponent(call) & Duel::GetTargetCards(call.e), REASON_EFFECT);
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.filter = material::OfRace(RACE_DINOSAUR), .level = 6, .count = 2});
  c.EnableReviveLimit();

  SingleEffect(c, EFFECT_INDESTRUCTABLE_EFFECT)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(xyz_materials::HoldsAtLeast(1))
      .SetValue(1)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetCondition(condition)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18511599
