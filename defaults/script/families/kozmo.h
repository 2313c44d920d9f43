// What the Kozmo monsters share: making way for a stronger Kozmo from the hand, and calling a
// weaker one from the Deck once a card effect or a battle has destroyed them.
#pragma once

#include "card_script.h"

namespace kozmo {

inline bool Is(Card c) { return c.IsSetCard(SET_KOZMO); }

// (Quick Effect): you can banish this card; Special Summon 1 Kozmo monster of Level `level` or
// higher from your hand. The banished card's own zone counts as free. Returned unregistered.
inline Effect HandSummon(Card c, Passcode id, int level) {
  auto summoned = [level](const Call& call) {
    return Own(call.tp, LOCATION_HAND).Where([level](Card t) {
      return Is(t) && t.IsMonster() && t.IsLevelAbove(level);
    });
  };
  auto target = [summoned](const Call& call) {
    return step::FindToSummonInFreedZone(call, summoned(call).Where(step::Summonable(call)),
                                         PLAYER_0);
  };
  return Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfBanish)
      .SetTarget(target)
      .SetOperation([summoned](const Call& call) { step::SummonOne(call, summoned(call)); });
}

// If this card is destroyed by battle or card effect and sent to the Graveyard: you can banish it;
// Special Summon 1 Kozmo monster of Level `level` or lower from your Deck. The trigger is returned
// unregistered, for the card to describe it.
inline Effect DeckSummon(Card c, int level) {
  auto summoned = [level](const Call& call) {
    return Own(call.tp, LOCATION_DECK).Where([level](Card t) {
      return Is(t) && t.IsMonster() && t.IsLevelBelow(level);
    });
  };
  auto condition = [](const Call& call) {
    Card self = call.Handler();
    return self.IsReason(REASON_DESTROY) && self.IsReason(REASON_BATTLE | REASON_EFFECT);
  };
  auto target = [summoned](const Call& call) {
    if (call.IsProbe()) return step::CanSummonOne(call, summoned(call));
    Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
    return true;
  };
  return OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(condition)
      .SetCost(Cost::SelfBanish)
      .SetTarget(target)
      .SetOperation([summoned](const Call& call) { step::SummonOne(call, summoned(call)); });
}

}  // namespace kozmo
