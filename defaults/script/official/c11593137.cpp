// When a LIGHT or DARK monster(s) would be Summoned, except in answer to another card: pay 2000
// Life Points; negate the Summon of the LIGHT and DARK monsters, and banish them.
#include "families/trap_hole.h"

namespace c11593137 {

constexpr Passcode id = 11593137;

static bool banishable(Card c) {
  return c.IsAttribute(ATTRIBUTE_LIGHT | ATTRIBUTE_DARK) && c.IsAbleToRemove();
}

static bool condition(const Call& call) {
  return Duel::GetCurrentChain() == 0 && call.eg.IsExists(banishable);
}

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Group monsters = call.eg.Filter(banishable);
  Duel::SetOperationInfo(CATEGORY_DISABLE_SUMMON, TheCards(monsters));
  Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(monsters));
  return true;
}

static void activate(const Call& call) {
  Group monsters = call.eg.Filter(banishable);
  Duel::NegateSummon(monsters);
  Duel::Remove(monsters, POS_FACEUP, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_SUMMON)
      .SetCategory(CATEGORY_DISABLE_SUMMON | CATEGORY_REMOVE)
      .SetCondition(condition)
      .SetCost(Cost::PayLP(2000))
      .SetTarget(target)
      .SetOperation(activate)
      .RegisterWithClones({EVENT_FLIP_SUMMON, EVENT_SPSUMMON});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11593137
