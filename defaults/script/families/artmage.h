// What the Artmage cards share.
#pragma once

#include "card_script.h"

namespace artmage {

// The monster whose activated effects send Artmage cards away as their cost.
inline constexpr Passcode kMaster = 74733322;

inline bool IsMember(Card c) { return c.IsSetCard(SET_ARTMAGE); }
inline bool IsFaceup(Card c) { return IsMember(c) && c.IsFaceup(); }

// A face-up Artmage card that can go back to the hand or the Extra Deck.
inline bool IsReturnable(Card c) { return IsFaceup(c) && (c.IsAbleToHand() || c.IsAbleToExtra()); }

// Counts the player's Special Summons of monsters from the Extra Deck other than Fusion Monsters.
inline void CountExtraDeckSummons(Passcode id) {
  Duel::AddCustomActivityCounter(id, ACTIVITY_SPSUMMON, [](Card c) {
    return !c.IsSummonLocation(LOCATION_EXTRA) || c.IsType(TYPE_FUSION);
  });
}

// The cost: no Special Summons from the Extra Deck this turn, except of Fusion Monsters; nor
// before.
inline Callback LockExtraDeckCost(Passcode id) {
  return [id](const Call& call) {
    if (call.IsProbe()) return Duel::GetCustomActivityCount(id, call.tp, ACTIVITY_SPSUMMON) == 0;
    step::LockExtraDeckExcept(call, {.type = TYPE_FUSION}, aux::Stringid(id, 2), EFFECT_FLAG_OATH);
    return true;
  };
}

// If this card is sent to the Graveyard as the cost of an activated effect of the master: you can
// add 1 face-up Artmage card of this card's kind from your Graveyard or banishment to your hand.
inline Effect RegisterRecovery(Card c, Passcode id, CardType kind) {
  auto recovered = [kind](Card card) {
    return IsFaceup(card) && card.IsType(kind) && card.IsAbleToHand();
  };
  auto pool = [recovered](const Call& call) {
    return Own(call.tp, LOCATION_GRAVE | LOCATION_REMOVED).Where(recovered);
  };
  return OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition([](const Call& call) {
        return call.Handler().IsReason(REASON_COST) && call.re && call.re.IsActivated() &&
               Duel::GetChainInfo(call.ev).triggering.code == kMaster;
      })
      .SetCost(LockExtraDeckCost(id))
      .SetTarget([pool](const Call& call) {
        return step::FindOrDeclare(call, CATEGORY_TOHAND, pool(call), PLAYER_0);
      })
      .SetOperation([pool](const Call& call) {
        Group picked = step::Select(call.tp, HINTMSG_ATOHAND, step::GraveGuarded(call, pool(call)));
        if (picked.empty()) return;
        Duel::HintSelection(picked);
        Duel::SendtoHand(picked, REASON_EFFECT);
      })
      .Register();
}

}  // namespace artmage
