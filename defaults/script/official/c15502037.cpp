// If this card is Normal or Special Summoned: you can Special Summon 1 Level 4 or lower Magnet
// Warrior card from your hand, except a card of this name. You can use this effect of this card's
// name only once per turn. During your opponent's turn (Quick Effect): you can Tribute this card;
// Special Summon 1 Level 4 Magnet Warrior card from your Deck.
#include "families/magnet_warrior.h"

namespace c15502037 {

constexpr Passcode id = 15502037;

static Query partners(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([summonable = step::Summonable(call)](Card c) {
    return magnet_warrior::Is(c) && !c.IsCode(id) && c.IsLevelBelow(4) && summonable(c);
  });
}

static bool swapcon(const Call& call) { return Duel::IsTurnPlayer(call.Opponent()); }

static Query replacements(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([summonable = step::Summonable(call)](Card c) {
    return magnet_warrior::Is(c) && c.IsLevel(4) && summonable(c);
  });
}

static bool swaptg(const Call& call) {
  return step::FindToSummonInFreedZone(call, replacements(call), PLAYER_0);
}

static void swapop(const Call& call) { step::SummonOne(call, replacements(call)); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .Does(action::Summon(partners, {}, action::Chosen::kForNoPlayer))
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCondition(swapcon)
      .SetCost(Cost::SelfTribute)
      .SetTarget(swaptg)
      .SetOperation(swapop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_MAGNET_WARRIOR}};
}

}  // namespace c15502037
