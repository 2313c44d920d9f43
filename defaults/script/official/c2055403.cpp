// When your opponent Special Summons a monster(s) from the hand or Extra Deck: shuffle those
// monsters into the Deck, then you lose 1000 Life Points for each card shuffled into the Deck.
#include "families/trap_hole.h"

namespace c2055403 {

constexpr Passcode id = 2055403;

// Each monster is asked who summoned it and from where, since both players may summon at once, and
// only once it is known to be still on the field: one that has left it since no longer tells.
static Filter eligible(const Call& call) {
  return [tp = call.tp](Card c) {
    return c.IsLocation(LOCATION_MZONE) && !c.IsSummonPlayer(tp) &&
           c.IsSummonLocation(LOCATION_HAND | LOCATION_EXTRA) && c.IsAbleToDeck();
  };
}

static bool target(const Call& call) {
  Group summoned = trap_hole::Summoned(call);
  if (call.IsProbe()) return summoned.IsExists(eligible(call));
  trap_hole::BindSummoned(call);
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(summoned.Filter(eligible(call))));
  return true;
}

static void activate(const Call& call) {
  Group monsters = trap_hole::StillBound(call, eligible(call));
  if (monsters.empty()) return;
  Duel::SendtoDeck(monsters, SEQ_DECKSHUFFLE, REASON_EFFECT);
  int shuffled = Duel::GetOperatedGroup().FilterCount(
      [](Card c) { return c.IsLocation(LOCATION_DECK | LOCATION_EXTRA); });
  if (shuffled <= 0) return;
  Duel::BreakEffect();
  Duel::SetLP(call.tp, Duel::GetLP(call.tp) - 1000 * shuffled);
}

static void initial_effect(Card c) {
  trap_hole::KeepSummoned(Activation(c, EVENT_SPSUMMON_SUCCESS)
                              .SetCategory(CATEGORY_TODECK)
                              .SetTarget(target)
                              .SetOperation(activate)
                              .Register());
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2055403
