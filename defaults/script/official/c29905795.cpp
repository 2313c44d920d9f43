// Discard 1 other Fabled monster; Special Summon this card from your hand.
#include "families/fabled.h"

namespace c29905795 {

// Offers an effect in the hand that, as it resolves, discards another Fabled monster and then
// Special Summons this card.
constexpr Passcode id = 29905795;

// Leaves this card out, so it cannot be discarded for its own Summon.
static Query others(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where(fabled::IsDiscardableMonster).Except(call.Handler());
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(others(call)) &&
           call.Handler().IsCanBeSpecialSummoned(call.e, call.tp);
  }
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void spop(const Call& call) {
  Card c = call.Handler();
  Group pool = Duel::GetMatchingGroup(others(call));
  // The discard is part of the effect, not a cost, so the hand may have changed since activation;
  // with no other Fabled monster left, nothing is summoned.
  if (pool.empty()) return;
  Card discarded =
      pool.size() == 1 ? pool.GetFirst() : step::SelectOne(call.tp, HINTMSG_DISCARD, pool);
  Duel::SendtoGrave(discarded, REASON_EFFECT | REASON_DISCARD);
  // Checked after the discard, which stands even if the Summon does not follow.
  if (c.IsRelateToEffect(call.e)) Duel::SpecialSummon(c, call.tp);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_FABLED}};
}

}  // namespace c29905795
