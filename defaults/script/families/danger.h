// What the Danger cards share: the opponent's random pick from the hand, and the discards that
// the family's monsters answer.
#pragma once

#include "card_script.h"

namespace danger {

// This card left the hand as a discard, as a cost or by an effect.
inline bool Discarded(const Call& call) {
  return call.Handler().IsPreviousLocation(LOCATION_HAND) && (call.r & REASON_DISCARD);
}

// The hand effect of the Danger monsters: only while this card is hidden, and once per chain.
inline bool GambleCost(const Call& call) {
  Card c = call.Handler();
  Passcode code = call.Handler().GetOriginalCode();
  if (call.IsProbe()) return !c.IsPublic() && c.GetFlagEffect(code) == 0;
  c.RegisterFlagEffect(code, RESET_CHAIN);
  return true;
}

inline bool GambleTarget(const Call& call) {
  return step::Declare(call, CATEGORY_HANDES, CardsFrom(1, call.tp, LOCATION_HAND));
}

// Your opponent discards 1 random card from your hand. Unless it bears this card's name, Special
// Summon 1 card of this name from your hand (this one, say), and if you do, draw 1 card.
inline void GambleOperation(const Call& call) {
  Passcode code = call.Handler().GetOriginalCode();
  Group hand = Duel::GetFieldGroup(call.tp, LOCATION_HAND);
  if (hand.empty()) return;
  Duel::ShuffleHand(call.tp);
  Duel::Hint(HINT_SELECTMSG, call.Opponent(), HINTMSG_DISCARD);
  Group picked = hand.RandomSelect(call.Opponent());
  Duel::BreakEffect();
  Duel::SendtoGrave(picked, REASON_EFFECT | REASON_DISCARD);
  if (!Duel::IsPlayerCanSpecialSummon(call.tp) ||
      Duel::GetLocationCount(call.tp, LOCATION_MZONE) == 0) {
    return;
  }
  if (picked.GetFirst().IsCode(code)) return;
  Duel::BreakEffect();
  Card copy = step::SelectOne(call.tp, HINTMSG_SPSUMMON,
                              Own(call.tp, LOCATION_HAND)
                                  .Where([code](Card c) { return c.IsCode(code); })
                                  .Where(step::Summonable(call)));
  if (copy && Duel::SpecialSummon(copy, call.tp) > 0) Duel::Draw(call.tp, 1, REASON_EFFECT);
}

inline Effect Gamble(Card c) {
  return Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(c.GetOriginalCode(), 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_HANDES | CATEGORY_DRAW)
      .SetCost(GambleCost)
      .SetTarget(GambleTarget)
      .SetOperation(GambleOperation);
}

}  // namespace danger
