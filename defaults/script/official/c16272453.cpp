// If you control a face-up Ninjitsu Art card: destroy all other face-up Ninjitsu Art cards you
// control, and if you do, draw 2 cards.
#include "card_script.h"

namespace c16272453 {

constexpr Passcode id = 16272453;

static bool IsFaceupArt(Card c) { return c.IsFaceup() && c.IsSetCard(SET_NINJITSU_ART); }

static Query arts(const Call& call) {
  return Own(call.tp, LOCATION_ONFIELD).Where(IsFaceupArt).Except(call.Handler());
}

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_ONFIELD).Where(IsFaceupArt));
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsPlayerCanDraw(call.tp, 2);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(Duel::GetMatchingGroup(arts(call))));
  Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, 2));
  return true;
}

static void activate(const Call& call) {
  if (Duel::Destroy(Duel::GetMatchingGroup(arts(call)), REASON_EFFECT) == 0) return;
  Duel::BreakEffect();
  Duel::Draw(call.tp, 2, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DRAW | CATEGORY_DESTROY)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_NINJITSU_ART}};
}

}  // namespace c16272453
