// The Ice Barrier monsters' discard cost, and the card that may pay in its place.
#include "card_script.h"

namespace aux {

// Pays a cost from the hand, where one card in the Graveyard with EFFECT_ICEBARRIER_REPLACE may be
// banished in place of a hand card. The probe only counts what is available. The payment selects
// from both sources at once, banishes the replacement, sends the rest to the Graveyard and returns
// how many cards moved.
bool IceBarrierDiscardFilter(Card c, Player tp) {
  return c.IsHasEffect(EFFECT_ICEBARRIER_REPLACE, tp) && c.IsAbleToRemoveAsCost();
}

GroupCheck IceBarrierDiscardGroup(Player tp, int min) {
  return [=](const Group& chosen) {
    int replacements = chosen.FilterCount([tp](Card c) { return IceBarrierDiscardFilter(c, tp); });
    // The second value marks a group that further cards cannot mend, namely one with two
    // replacements. Too few cards is no such case.
    return Verdict(replacements <= 1 && chosen.size() >= min, replacements > 1);
  };
}

Callback IceBarrierDiscardCost(const IceBarrierCost& cost) {
  return [cost](const Call& call) -> int {
    Player tp = call.tp;
    Filter payable = cost.discard ? Filter(&Card::IsDiscardable) : &Card::IsAbleToGraveAsCost;
    Group hand = Duel::GetMatchingGroup(Own(tp, LOCATION_HAND).Where(cost.filter).Where(payable));
    Group replacements = Duel::GetMatchingGroup(
        Own(tp, LOCATION_GRAVE).Where([tp](Card c) { return IceBarrierDiscardFilter(c, tp); }));
    // However many replacements there are, they count as one: 1 card in hand and 3 replacements
    // cover a minimum of 2, but not 3.
    if (call.IsProbe()) return hand.size() + (replacements.empty() ? 0 : 1) >= cost.min;

    Group chosen = SelectUnselectGroup(tp, hand + replacements,
                                       {.min = cost.min,
                                        .max = cost.max,
                                        .check = IceBarrierDiscardGroup(tp, cost.min),
                                        .hint = Stringid(CARD_REVEALER_ICEBARRIER, 1)});
    int moved = 0;
    if (Card replacement = (chosen & replacements).GetFirst()) {
      replacement.IsHasEffect(EFFECT_ICEBARRIER_REPLACE, tp).UseCountLimit(tp);
      moved += Duel::Remove(replacement, POS_FACEUP, REASON_COST);
      chosen.RemoveCard(replacement);
    }
    // The replacement may have paid the whole cost alone.
    if (chosen.empty()) return moved;
    return moved +
           Duel::SendtoGrave(chosen, cost.discard ? REASON_COST | REASON_DISCARD : REASON_COST);
  };
}

}  // namespace aux
