// If this card is Normal or Special Summoned: you can add 1 World Chalice monster from your Deck to
// your hand. You can only use this effect of this card's name once per turn. You can send 1
// monster from your hand or field to the Graveyard; add this card from your Graveyard to your hand.
// You can only use this effect of this card's name once per turn.
#include "card_script.h"

namespace c21893603 {

constexpr Passcode id = 21893603;

static bool is_chalice_monster(Card c) { return c.IsSetCard(SET_WORLD_CHALICE) && c.IsMonster(); }

static bool thtg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsAbleToHand();
  return step::DeclareSelf(call, CATEGORY_TOHAND, PLAYER_0);
}

static void thop(const Call& call) {
  if (Card c = step::RelatedSelf(call)) Duel::SendtoHand(c, REASON_EFFECT);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, is_chalice_monster)))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::ToGrave(Yours(LOCATION_HAND | LOCATION_MZONE, &Card::IsMonster)))
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_WORLD_CHALICE}};
}

}  // namespace c21893603
