// When a monster(s) is Special Summoned: banish the face-up Level 5 or higher Effect monsters among
// them.
#include "families/trap_hole.h"

namespace c28654932 {

// One filter decides which summoned monsters are banished, and it is applied both when the card is
// activated and again when it resolves.
constexpr Passcode id = 28654932;

static bool eligible(Card c) {
  return c.IsFaceup() && c.IsType(TYPE_EFFECT) && c.GetLevel() >= 5 && c.IsAbleToRemove();
}

static bool target(const Call& call) {
  Group summoned = trap_hole::Summoned(call);
  if (call.IsProbe()) return summoned.IsExists(eligible);
  // Binding comes after the probe returns, so merely asking whether the card can be activated
  // binds nothing.
  trap_hole::BindSummoned(call);
  Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(summoned.Filter(eligible)));
  return true;
}

static void activate(const Call& call) {
  // Passing the filter again leaves out a bound monster that no longer qualifies, such as one
  // turned face-down since activation.
  Duel::Remove(trap_hole::StillBound(call, eligible), POS_FACEUP, REASON_EFFECT);
}

static void initial_effect(Card c) {
  trap_hole::KeepSummoned(Activation(c, EVENT_SPSUMMON_SUCCESS)
                              .SetCategory(CATEGORY_REMOVE)
                              .SetTarget(target)
                              .SetOperation(activate)
                              .Register());
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28654932
