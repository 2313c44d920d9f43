// Once per turn (Quick Effect): you can discard 1 Ninja monster and 1 Ninjitsu Art card, then
// target 1 face-up monster your opponent controls that was not targeted by this effect this turn;
// negate its effects until the end of this turn, and it cannot attack this turn.
#include "families/ninja.h"

namespace c14568951 {

constexpr Passcode id = 14568951;

static bool IsNinjaMonster(Card c) { return c.IsMonster() && ninja::Is(c); }
static bool IsArt(Card c) { return c.IsSetCard(SET_NINJITSU_ART); }

static const Pick& discard_pick() {
  static const Pick pick = {
      .min = 2, .check = price::OneOfEach(IsNinjaMonster, IsArt), .hint = HINTMSG_DISCARD};
  return pick;
}

static bool discost(const Call& call) {
  Group pool = Duel::GetMatchingGroup(Own(call.tp, LOCATION_HAND).Where([](Card c) {
    return ninja::IsOwnCard(c) && c.IsDiscardable();
  }));
  if (call.IsProbe()) return aux::CanSelectGroup(pool, discard_pick());
  Group picked = aux::SelectUnselectGroup(call.tp, pool, discard_pick());
  Duel::SendtoGrave(picked, REASON_COST | REASON_DISCARD);
  return true;
}

static bool distg(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && !c.HasFlagEffect(id);
  });
  return step::TargetAndDeclare(call, CATEGORY_DISABLE, HINTMSG_FACEUP, monsters);
}

static void disop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  Card c = call.Handler();
  tc.RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END);
  if (tc.IsFaceup()) tc.NegateEffects(c, RESET_PHASE | PHASE_END);
  SingleEffect(c, EFFECT_CANNOT_ATTACK)
      .SetDescription(aux::SystemString(3206))
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .RegisterOn(tc);
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DISABLE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMINGS_CHECK_MONSTER)
      .SetCountLimit(1)
      .SetCost(discost)
      .SetTarget(distg)
      .SetOperation(disop)
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_series = {SET_NINJA, SET_NINJITSU_ART}};
}

}  // namespace c14568951
