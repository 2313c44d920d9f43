// If this card is Normal or Special Summoned: you can send 1 Performapal monster, except a card of
// this name, from your Deck to the Graveyard. While you have cards in both your Pendulum Zones, you
// can add it to your hand instead.
#include "families/performapal.h"

namespace c15978426 {

constexpr Passcode id = 15978426;

static bool both_scales(Player tp) {
  return Duel::GetFieldCard(tp, LOCATION_PZONE, 0) && Duel::GetFieldCard(tp, LOCATION_PZONE, 1);
}

static Query candidates(Player tp) {
  bool to_hand = both_scales(tp);
  return Own(tp, LOCATION_DECK).Where([to_hand](Card c) {
    return performapal::IsMonster(c) && !c.IsCode(id) &&
           (c.IsAbleToGrave() || (to_hand && c.IsAbleToHand()));
  });
}

static bool target(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOGRAVE, candidates(call.tp));
}

static void operation(const Call& call) {
  bool to_hand = both_scales(call.tp);
  Card card = step::SelectOne(call.tp, HINTMSG_TOGRAVE, candidates(call.tp));
  if (!card) return;
  if (to_hand) {
    aux::ToHandOrElse(card, call.tp);
  } else {
    Duel::SendtoGrave(card, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOGRAVE | CATEGORY_SEARCH | CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetTarget(target)
      .SetOperation(operation)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_PERFORMAPAL}};
}

}  // namespace c15978426
