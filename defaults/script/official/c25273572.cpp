// If this card is Normal or Special Summoned: you can add 1 card of this name from your Deck to
// your hand or Special Summon it; for the rest of this turn you cannot Special Summon, except
// Cyberse monsters. If this card is sent from your hand to the Graveyard: you can add 1 G Golem
// card from your Deck to your hand. You can use each effect of this card's name only once per turn.
#include "card_script.h"

namespace c25273572 {

constexpr Passcode id = 25273572;

static Query copies(const Call& call) {
  return Own(call.tp, LOCATION_DECK)
      .Where([](Card c) { return c.IsCode(id); })
      .Where(step::AbleToHandOrSummon(call));
}

static bool thtg(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(copies(call));
}

static void thop(const Call& call) {
  Card copy = step::SelectOne(call.tp, HINTMSG_SPSUMMON, copies(call));
  if (copy) step::ToHandOrSummon(call, copy, aux::Stringid(id, 2));
  step::LockSpecialSummons(
      call, [](Card c) { return !c.IsRace(RACE_CYBERSE); }, aux::Stringid(id, 3));
}

static bool thcon(const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_HAND); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SEARCH | CATEGORY_TOHAND | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetTarget(thtg)
      .SetOperation(thop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(thcon)
      .Does(action::Search(Yours(LOCATION_DECK, [](Card t) { return t.IsSetCard(SET_G_GOLEM); })))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_G_GOLEM}};
}

}  // namespace c25273572
