// You can banish 1 HERO monster from your Graveyard: Special Summon this card from your hand. You
// can only use this effect of this card's name once per turn. If this card is Normal or Special
// Summoned: you can add 1 Masked HERO monster of another name from your Deck or Graveyard to your
// hand. You can only use this effect of this card's name once per turn.
#include "families/hero.h"

namespace c10808715 {

constexpr Passcode id = 10808715;

static Query searched(const Call& call) {
  return Own(call.tp, LOCATION_DECK | LOCATION_GRAVE).Where([](Card c) {
    return c.IsSetCard(SET_MASKED_HERO) && c.IsMonster() && !c.IsCode(id) && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOHAND, searched(call), PLAYER_0);
}

static void thop(const Call& call) {
  Card tc = step::SelectOne(call.tp, HINTMSG_ATOHAND, step::GraveGuarded(call, searched(call)));
  if (!tc) return;
  if (tc.IsLocation(LOCATION_GRAVE)) Duel::HintSelection(tc);
  Duel::SendtoHand(tc, REASON_EFFECT);
  if (tc.IsPreviousLocation(LOCATION_DECK)) Duel::ConfirmCards(call.Opponent(), tc);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(hero::BanishCost())
      .Does(action::SummonSelf())
      .Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetTarget(thtg)
      .SetOperation(thop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_HERO, SET_MASKED_HERO}};
}

}  // namespace c10808715
