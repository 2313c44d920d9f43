// Roll two dice: destroy all face-up monsters whose Level or Rank is less than the total.
#include "card_script.h"

namespace c22802010 {

// Rolls two dice and destroys face-up monsters on both sides, using one inclusive-limit query for
// the check, the declaration and the resolution.
constexpr Passcode id = 22802010;

static Group monsters_up_to(int most) {
  return Duel::GetMatchingGroup(Both(LOCATION_MZONE).Where([most](Card c) {
    return c.IsFaceup() && (c.IsLevelBelow(most) || c.IsRankBelow(most));
  }));
}

static bool target(const Call& call) {
  // Two dice total at most 12, so 11 is the highest value a roll can reach.
  if (call.IsProbe()) return !monsters_up_to(11).empty();
  Duel::SetOperationInfo(CATEGORY_DICE, Amount(call.tp, 2));
  // The lowest total is 2, so only these are hit whatever the roll.
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(monsters_up_to(1)));
  return true;
}

static void activate(const Call& call) {
  std::vector<int> dice = Duel::TossDice(call.tp, 2);
  // Subtracting 1 keeps the comparison strict: 3 and 4 destroy up to 6, not 7.
  Duel::Destroy(monsters_up_to(dice[0] + dice[1] - 1), REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DICE | CATEGORY_DESTROY)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .roll_dice = true}; }

}  // namespace c22802010
