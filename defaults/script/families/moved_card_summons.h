// Monsters that Special Summon themselves from the hand (some also from the Graveyard) when cards
// are moved: your monsters sent to the Graveyard, destroyed or banished, your Spells and Traps
// taken off the field, or your opponent's cards leaving the hand or Deck.
#pragma once

#include "card_script.h"

namespace moved_card_summons {

// A filter over the moved cards, asked with the player of the effect.
using MovedFilter = std::function<bool(Card moved, Player tp)>;

// The condition of the summon: one of the event's cards passes the filter.
inline Callback AnyMoved(MovedFilter filter) {
  return [filter](const Call& call) {
    return call.eg.IsExists([&](Card moved) { return filter(moved, call.tp); });
  };
}

// The card's first effect: an optional trigger in `range` on `event` that Special Summons it when
// one of the moved cards passes the filter.
inline Effect SummonOnMove(Card c, Passcode id, Location range, EventCode event, MovedFilter filter,
                           action::Declared declared = action::Declared::kPlayer0) {
  return OptionalTrigger(c, range, event)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(AnyMoved(std::move(filter)))
      .Does(action::SummonSelf({}, declared));
}

// The card was the player's and was in one of `places` before it moved.
inline bool WasYours(Card moved, Player tp, Location places) {
  return moved.IsPreviousControler(tp) && moved.IsPreviousLocation(places);
}

// The card was destroyed, by battle or by an effect of the player's opponent.
inline bool DestroyedByBattleOrOpponent(Card moved, Player tp) {
  return moved.IsReason(REASON_DESTROY) &&
         (moved.IsReason(REASON_BATTLE) ||
          (moved.IsReason(REASON_EFFECT) && moved.GetReasonPlayer() == tp.Opponent()));
}

// A self-summon probe that also asks that this card is still related to the effect.
inline bool RelatedSummonTarget(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsRelateToEffect(call.e) && step::CanSummonSelf(call);
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

}  // namespace moved_card_summons
