// When you Special Summon a Link Monster: target 1 other card on the field; destroy it, then draw 1
// card. You can only activate 1 card of this name per turn.
#include "families/code_talker.h"

namespace c19943114 {

constexpr Passcode id = 19943114;

// Who summoned the monsters is kept as their summon ends: one that has moved on since (banished by
// its own trigger's cost, say) no longer tells who summoned it.
static bool summoned_link(Card c, Player tp) { return c.IsLinkMonster() && c.IsSummonPlayer(tp); }

static bool condition(const Call& call) { return step::CountKeptEventCards(call) > 0; }

static bool target(const Call& call) {
  Query others = Both(LOCATION_ONFIELD).Except(call.Handler());
  if (call.chkc) return others.Matches(call.chkc);
  if (call.IsProbe()) return Duel::IsPlayerCanDraw(call.tp, 1) && Duel::IsExistingTarget(others);
  Group targets = step::Target(call.tp, HINTMSG_DESTROY, others);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(targets));
  Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, 1));
  return true;
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::Destroy(tc, REASON_EFFECT) == 0) return;
  Duel::BreakEffect();
  Duel::Draw(call.tp, 1, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Effect destroy = Activation(c, EVENT_SPSUMMON_SUCCESS)
                       .SetCategory(CATEGORY_DESTROY | CATEGORY_DRAW)
                       .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
                       .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
                       .SetCondition(condition)
                       .SetTarget(target)
                       .SetOperation(activate)
                       .Register();
  step::KeepEventCardsFor(destroy, summoned_link);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19943114
