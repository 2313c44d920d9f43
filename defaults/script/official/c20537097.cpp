// You can Special Summon this card from your hand to a column that has 2 or more cards in it. You
// can only Special Summon this card's name this way once per turn. If this card is Normal or
// Special Summoned from the hand: you can add Mekk-Knight monsters with different names from your
// Deck to your hand, except this card's name, up to the number of your opponent's cards in this
// card's column. You can use this effect of this card's name only once per turn.
#include "families/mekk_knight.h"

namespace c20537097 {

constexpr Passcode id = 20537097;

static int opposing_in_column(Card c, Player tp) {
  return c.GetColumnGroup().FilterCount([tp](Card o) { return o.IsControler(tp.Opponent()); });
}

static bool thcon(const Call& call) { return call.Handler().IsSummonLocation(LOCATION_HAND); }

static bool thtg(const Call& call) {
  int n = opposing_in_column(call.Handler(), call.tp);
  if (call.IsProbe()) {
    Group pool = Duel::GetMatchingGroup(mekk_knight::Searchable(call.tp, id));
    return n > 0 && pool.GetClassCount(&Card::GetCode) >= n;
  }
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(n, PLAYER_0, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  Group pool = Duel::GetMatchingGroup(mekk_knight::Searchable(call.tp, id));
  if (pool.empty()) return;
  int n = opposing_in_column(c, call.tp) + (c.IsControler(call.Opponent()) ? 1 : 0);
  if (n == 0 || pool.GetClassCount(&Card::GetCode) < n) return;
  Group picked = aux::SelectUnselectGroup(
      call.tp, pool, {.min = n, .check = aux::dncheck, .hint = HINTMSG_ATOHAND});
  step::AddToHand(call.tp, picked);
}

static void initial_effect(Card c) {
  mekk_knight::AddColumnProcedure(c, id, aux::Stringid(id, 0));

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(thop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_MEKK_KNIGHT}};
}

}  // namespace c20537097
