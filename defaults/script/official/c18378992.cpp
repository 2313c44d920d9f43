// Banish 2 Malefic cards from your Graveyard; add 2 Malefic cards with different names from your
// Deck to your hand, except 18378992 and the banished cards' names. You can activate only 1 card of
// this name per turn.
#include "families/malefic.h"

namespace c18378992 {

// Cost, target and operation pass state through the effect's label, so their order matters. The
// cost first writes a mark, which the target's probe looks for; once paid, it replaces the mark
// with the two banished names, which the operation reads back. The same deck search serves the
// cost's pair check and the final selection.
constexpr Passcode id = 18378992;
constexpr int kCostMark = -100;

static Group searchable(Player tp, const std::vector<Passcode>& left_out) {
  return Duel::GetMatchingGroup(Own(tp, LOCATION_DECK).Where([left_out](Card c) {
    if (!malefic::Is(c) || !c.IsAbleToHand() || c.IsCode(id)) return false;
    for (Passcode code : left_out) {
      if (c.IsCode(code)) return false;
    }
    return true;
  }));
}

static Pick pair_pick(Player tp) {
  return {.min = 2,
          .check =
              [tp](const Group& pair) {
                // Guards the indexing of pair[1] below.
                if (pair.size() != 2) return false;
                std::vector<Passcode> codes = {pair[0].GetCode(), pair[1].GetCode()};
                // The pair's own names are left out before counting. With names A, B and C in the
                // deck, banishing A and B leaves only C, so the pair is refused; banishing two
                // copies of A leaves B and C, which passes.
                return searchable(tp, codes).GetClassCount(&Card::GetCode) >= 2;
              },
          .hint = HINTMSG_REMOVE};
}

static bool thcost(const Call& call) {
  call.e.SetLabel(kCostMark);
  Group pool =
      Duel::GetMatchingGroup(Own(call.tp, LOCATION_GRAVE | LOCATION_MZONE).Where([](Card c) {
        return malefic::Is(c) && c.IsAbleToRemoveAsCost() && aux::SpElimFilter(c, {.faceup = true});
      }));
  if (call.IsProbe()) return pool.size() >= 2 && aux::CanSelectGroup(pool, pair_pick(call.tp));
  Group pair = aux::SelectUnselectGroup(call.tp, pool, pair_pick(call.tp));
  Duel::Remove(pair, POS_FACEUP, REASON_COST);
  call.e.SetLabel({pair[0].GetCode(), pair[1].GetCode()});
  return true;
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) {
    // The mark shows that the cost was consulted first; clearing it stops a stale mark from
    // passing a later probe.
    bool paid = call.e.GetLabel() == kCostMark;
    call.e.SetLabel(0);
    return paid;
  }
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(2, PLAYER_0, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  std::vector<int> labels = call.e.GetLabels();
  std::vector<Passcode> codes(labels.begin(), labels.end());
  Group pool = searchable(call.tp, codes);
  if (pool.size() < 2) return;
  Group cards = aux::SelectUnselectGroup(
      call.tp, pool, {.min = 2, .check = aux::dncheck, .hint = HINTMSG_ATOHAND});
  // Two copies of one name pass the pool size test but not dncheck, so the selection is counted
  // again.
  if (cards.size() == 2) step::AddToHand(call.tp, cards);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCost(thcost)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_MALEFIC}};
}

}  // namespace c18378992
