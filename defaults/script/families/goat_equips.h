// What the GOAT Equip Spells share: the ones that can go back on top of the Deck from the
// Graveyard.
#pragma once

#include "card_script.h"

namespace goat_equips {

// "If this card is sent from the field to the Graveyard: you can pay the cost; place this card on
// top of your Deck." It waits for the end of what sent the card, in the Damage Step too.
inline void AddReturnToDeck(Card c, Passcode id, Callback cost) {
  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCondition(
          [](const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_ONFIELD); })
      .SetCost(std::move(cost))
      .SetTarget([](const Call& call) {
        if (call.IsProbe()) return call.Handler().IsAbleToDeck();
        return step::DeclareSelf(call, CATEGORY_TODECK, PLAYER_0);
      })
      .SetOperation([](const Call& call) {
        if (Card c = step::RelatedSelf(call)) Duel::SendtoDeck(c, SEQ_DECKTOP, REASON_EFFECT);
      })
      .Register();
}

}  // namespace goat_equips
