// If you control 2 or 3 face-up monsters of the same name, other than Tokens: with 2, destroy 1
// Spell or Trap your opponent controls; with 3, destroy them all.
#include "card_script.h"

namespace c13685271 {

// The largest same-name group is counted twice: condition stores it in the effect's label for
// target to announce from, and activate counts afresh, so the field at resolution decides the
// outcome.
constexpr Passcode id = 13685271;

static bool cfilter(Card c) { return c.IsFaceup() && !c.IsType(TYPE_TOKEN); }

static int most_of_one_name(Player player) {
  Group rest = Duel::GetMatchingGroup(Own(player, LOCATION_MZONE).Where(cfilter));
  int best = 0;
  // Each pass strips one monster and those sharing its name; the drop in size is their count. With
  // A, A, B the first pass gives 2 and leaves 1, which cannot beat 2, so the loop ends.
  while (rest.size() > best) {
    int before = rest.size();
    Card first = rest.GetFirst();
    rest.RemoveCard(first).Remove([codes = first.GetCodes()](Card c) { return c.IsCode(codes); });
    best = std::max(best, before - rest.size());
  }
  return best;
}

static bool condition(const Call& call) {
  int count = most_of_one_name(call.tp);
  call.e.SetLabel(count);
  return count == 2 || count == 3;
}

static Group victims(const Call& call) {
  return Duel::GetMatchingGroup(Opposing(call.tp, LOCATION_ONFIELD).Where(&Card::IsSpellTrap));
}

static bool target(const Call& call) {
  Group cards = victims(call);
  if (call.IsProbe()) return !cards.empty();
  // With 2, the group lists every candidate but the count is 1, since the card is chosen at
  // resolution.
  int count = call.e.GetLabel() == 2 ? 1 : cards.size();
  Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = cards, .count = count});
  return true;
}

static void activate(const Call& call) {
  // A recount other than 2 or 3 destroys nothing.
  int count = most_of_one_name(call.tp);
  if (count == 2) {
    Duel::Destroy(step::Select(call.tp, HINTMSG_DESTROY, victims(call)), REASON_EFFECT);
  } else if (count == 3) {
    Duel::Destroy(victims(call), REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DESTROY)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E | TIMING_ATTACK)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13685271
