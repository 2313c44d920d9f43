// If this card is Normal or Special Summoned: you can add 1 Valkyrie card from your Deck to your
// hand, except a card of this name. You can use this effect of this card's name only once per
// turn. Gains 200 ATK for each monster your opponent has banished.
#include "card_script.h"

namespace c3026686 {

constexpr Passcode id = 3026686;

static bool searched(Card c) { return c.IsSetCard(SET_VALKYRIE) && !c.IsCode(id); }

static int atkval(Effect, Card c) {
  return 200 * Duel::GetMatchingGroupCount(
                   Opposing(c.GetControler(), LOCATION_REMOVED).Where([](Card banished) {
                     return banished.IsFaceup() && banished.IsMonster();
                   }));
}

static Query searchable(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where(searched).Where(&Card::IsAbleToHand);
}

static bool searchtg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOHAND, searchable(call), PLAYER_0);
}

static void searchop(const Call& call) { step::AddToHand(call.tp, searchable(call)); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetTarget(searchtg)
      .SetOperation(searchop)
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_VALKYRIE}};
}

}  // namespace c3026686
