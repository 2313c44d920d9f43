// Activate only while each player has 3 or more cards in their hand. Each player places their
// entire hand on the bottom of their Deck in any order; you lose 300 LP for each card placed. Then,
// if you still have LP, each player draws 5 cards. You can activate only 1 card of this name per
// turn.
#include "card_script.h"
#include "families/draw_spells.h"

namespace c14057297 {

constexpr Passcode id = 14057297;

static bool condition(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_HAND) >= 3 &&
         Duel::GetFieldGroupCount(call.tp, LOCATION_NONE, LOCATION_HAND) >= 3;
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsPlayerCanDraw(call.tp, 5) && Duel::IsPlayerCanDraw(call.Opponent(), 5);
  }
  Duel::SetOperationInfo(CATEGORY_TODECK,
                         TheCards(Duel::GetFieldGroup(call.tp, LOCATION_HAND, LOCATION_HAND)));
  Duel::SetOperationInfo(CATEGORY_DRAW, Amount(PLAYER_ALL, 5));
  return true;
}

static void activate(const Call& call) {
  if (Duel::GetFieldGroupCount(call.tp, LOCATION_HAND, LOCATION_HAND) == 0) return;
  int total = 0;
  for (Player p : {call.tp, call.Opponent()}) {
    int placed = draw_spells::ToBottom(Duel::GetFieldGroup(p, LOCATION_HAND));
    if (placed > 0) {
      total += placed;
      Duel::SortDeckbottom(p, p, placed);
    }
  }
  Duel::SetLP(call.tp, Duel::GetLP(call.tp) - 300 * total);
  if (Duel::GetLP(call.tp) <= 0) return;
  Duel::BreakEffect();
  Duel::Draw(call.tp, 5, REASON_EFFECT);
  Duel::Draw(call.Opponent(), 5, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TODECK | CATEGORY_DRAW)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14057297
