// If both players control the same number of monsters: switch control of all of them.
#include "card_script.h"

namespace c30426226 {

// Swaps the two players' whole monster fields: target allows activation only when the trade is
// even, and activate reads both fields afresh at resolution.
constexpr Passcode id = 30426226;

static bool target(const Call& call) {
  Group monsters = Duel::GetMatchingGroup(Both(LOCATION_MZONE));
  if (call.IsProbe()) {
    // Two monsters against two gives 4 == 2 * 2 and passes, while two against three gives 5 and
    // fails. One monster unable to change control blocks the whole swap.
    int yours = Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE);
    return yours > 0 && yours < 6 && monsters.size() == 2 * yours &&
           monsters.FilterCount(&Card::IsAbleToChangeControler) == monsters.size();
  }
  Duel::SetOperationInfo(CATEGORY_CONTROL, TheCards(monsters));
  return true;
}

static void activate(const Call& call) {
  Duel::SwapControl(Duel::GetFieldGroup(call.tp, LOCATION_MZONE),
                    Duel::GetFieldGroup(call.Opponent(), LOCATION_MZONE));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_CONTROL)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30426226
