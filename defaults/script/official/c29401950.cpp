// When your opponent Normal, Flip or Special Summons a monster(s) with 1500 or more ATK: destroy
// those monsters with 1500 or more ATK, and banish them.
#include "families/trap_hole.h"

namespace c29401950 {

// Destroys and banishes newly summoned opposing monsters with enough ATK, using two pairs of
// functions. Normal and Flip Summons go through sumtg and sumop, which handle the single first
// card of the event, while Special Summons go through sptg and spop, which handle a group. Both
// bind the summoned cards on activation and test them again on resolution, because ATK and
// position can change in between.
constexpr Passcode id = 29401950;

static bool strong(Card c) { return c.IsFaceup() && c.GetAttack() >= 1500; }

static bool sumtg(const Call& call) {
  Card tc = call.eg.GetFirst();
  if (call.IsProbe()) {
    return trap_hole::Summoned(call).IsContains(tc) && tc.IsLocation(LOCATION_MZONE) &&
           strong(tc) && tc.IsAbleToRemove() && call.ep == call.Opponent();
  }
  trap_hole::BindSummoned(call);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(tc));
  Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(tc));
  return true;
}

static void sumop(const Call& call) {
  Card tc = call.eg.GetFirst();
  if (tc.IsRelateToEffect(call.e) && strong(tc)) {
    // The destination makes the destroyed card go straight to banishment instead of the Graveyard.
    Duel::Destroy(tc, REASON_EFFECT, LOCATION_REMOVED);
  }
}

static Filter eligible(const Call& call) {
  return [tp = call.tp](Card c) {
    return c.IsLocation(LOCATION_MZONE) && strong(c) && c.GetSummonPlayer() != tp &&
           c.IsAbleToRemove();
  };
}

static bool sptg(const Call& call) {
  // If monsters with 1400, 1500 and 2000 ATK arrive together, the last two remain; one match is
  // enough to activate.
  Group monsters = trap_hole::Summoned(call).Filter(eligible(call));
  if (call.IsProbe()) return !monsters.empty();
  trap_hole::BindSummoned(call);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(monsters));
  Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(monsters));
  return true;
}

static void spop(const Call& call) {
  // A monster that fell from 1500 to 1400 ATK since activation drops out here, and the others are
  // still destroyed.
  Group monsters = trap_hole::StillBound(call, [tp = call.tp](Card c) {
    return strong(c) && c.GetSummonPlayer() != tp && c.IsLocation(LOCATION_MZONE);
  });
  Duel::Destroy(monsters, REASON_EFFECT, LOCATION_REMOVED);
}

static void initial_effect(Card c) {
  Effect summoned = trap_hole::KeepSummoned(Activation(c, EVENT_SUMMON_SUCCESS)
                                                .SetCategory(CATEGORY_DESTROY | CATEGORY_REMOVE)
                                                .SetTarget(sumtg)
                                                .SetOperation(sumop)
                                                .Register());
  // The clone keeps the category, target and operation and changes only the event it answers.
  trap_hole::KeepSummoned(summoned.Clone().SetCode(EVENT_FLIP_SUMMON_SUCCESS).Register());

  trap_hole::KeepSummoned(Activation(c, EVENT_SPSUMMON_SUCCESS)
                              .SetCategory(CATEGORY_DESTROY | CATEGORY_REMOVE)
                              .SetTarget(sptg)
                              .SetOperation(spop)
                              .Register());
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c29401950
