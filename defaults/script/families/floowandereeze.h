// The Floowandereeze: Winged Beasts that live on Normal Summons, give up Special Summons for the
// turn, and come back from banishment.
#pragma once

#include "card_script.h"

namespace floowandereeze {

// "You cannot Special Summon for the rest of this turn", payable only by a player who has not
// Special Summoned this turn. The hint is the card's description 2.
inline bool NoSpecialSummonCost(const Call& call) {
  if (call.IsProbe()) return Duel::GetActivityCount(call.tp, ACTIVITY_SPSUMMON) == 0;
  FieldEffect(call.Handler(), EFFECT_CANNOT_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET | EFFECT_FLAG_OATH)
      .SetTargetRange(Side::You)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  Effect hint = Effect::CreateEffect(call.Handler());
  hint.SetDescription(aux::Stringid(call.Handler().GetOriginalCode(), 2))
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET | EFFECT_FLAG_CLIENT_HINT)
      .SetTargetRange(Side::You)
      .SetReset(RESET_PHASE | PHASE_END);
  Duel::RegisterEffect(hint, call.tp);
  return true;
}

inline bool IsWingedBeast(Card c) { return c.IsRace(RACE_WINGEDBEAST); }

// Face-up, it is banished when it leaves the field.
inline void AddBanishRedirect(Card c) {
  SingleEffect(c, EFFECT_LEAVE_FIELD_REDIRECT)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCondition([](Effect e) { return e.GetHandler().IsFaceup(); })
      .SetValue(LOCATION_REMOVED)
      .Register();
}

inline bool WingedBeastSummoned(const Call& call) {
  return call.eg.IsExists(
      [tp = call.tp](Card c) { return c.IsFaceup() && IsWingedBeast(c) && c.IsControler(tp); });
}

inline bool ReturnTarget(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsAbleToHand();
  return step::DeclareSelf(call, CATEGORY_TOHAND, PLAYER_0);
}

inline void ReturnOperation(const Call& call) {
  if (Card c = step::RelatedSelf(call)) Duel::SendtoHand(c, REASON_EFFECT);
}

// From banishment: when you Normal Summon a Winged Beast, add this card to the hand, for the
// Special Summons of the turn. Once per turn by name, index 1.
inline void AddReturnFromBanishment(Card c, Passcode id) {
  OptionalTrigger(c, LOCATION_REMOVED, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(WingedBeastSummoned)
      .SetCost(NoSpecialSummonCost)
      .SetTarget(ReturnTarget)
      .SetOperation(ReturnOperation)
      .Register();
}

// "Then you can Normal Summon 1 Winged Beast monster": description 3 of the card.
inline void OfferWingedBeastSummon(const Call& call, Passcode id) {
  Group beasts =
      Duel::GetMatchingGroup(Own(call.tp, LOCATION_HAND | LOCATION_MZONE).Where([](Card c) {
        return IsWingedBeast(c) && c.IsSummonable();
      }));
  if (beasts.empty() || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 3))) return;
  Duel::BreakEffect();
  Duel::ShuffleHand(call.tp);
  Card monster = step::SelectOne(call.tp, HINTMSG_SUMMON, beasts);
  Duel::Summon(call.tp, monster);
}

}  // namespace floowandereeze
