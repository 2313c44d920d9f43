// You can discard this card; add 1 Thunder Dragon card from your Graveyard or face-up from your
// banishment to your hand, except one of this card's name. If this card is banished, or sent from
// the field to the Graveyard: you can Special Summon 1 Thunder Dragon monster from your Deck in
// Defense Position; return it to the hand in the End Phase. You can use only 1 effect of this
// card's name per turn, and only once that turn.
#include "families/thunder_dragon.h"

namespace c29596581 {

constexpr Passcode id = 29596581;

static Query recovered(const Call& call) {
  Query cards = Own(call.tp, LOCATION_GRAVE | LOCATION_REMOVED).Where([](Card c) {
    return thunder_dragon::Is(c) && c.IsAbleToHand() && !c.IsCode(id) &&
           (c.IsLocation(LOCATION_GRAVE) || c.IsFaceup());
  });
  return step::GraveGuarded(call, cards);
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(recovered(call));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_GRAVE | LOCATION_REMOVED));
  return true;
}

static void thop(const Call& call) { step::AddToHand(call.tp, recovered(call)); }

static Query called(const Call& call) {
  return Own(call.tp, LOCATION_DECK)
      .Where(thunder_dragon::Is)
      .Where(step::Summonable(call, {.position = POS_FACEUP_DEFENSE}));
}

static bool sptg(const Call& call) { return step::FindToSummon(call, called(call)); }

static void return_to_hand(const Group& cards, const Call&) {
  Duel::SendtoHand(cards, REASON_EFFECT);
}

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, called(call));
  if (monster && Duel::SpecialSummonStep(monster, call.tp, {.position = POS_FACEUP_DEFENSE})) {
    aux::DelayedOperation(monster, call,
                          {.phase = PHASE_END, .flag = id, .operation = return_to_hand});
  }
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfDiscard)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  thunder_dragon::RegisterLeaveTriggers(OptionalTrigger(c, EVENT_REMOVE)
                                            .SetDescription(aux::Stringid(id, 1))
                                            .SetCategory(CATEGORY_SPECIAL_SUMMON)
                                            .SetCountLimit(1, id)
                                            .SetTarget(sptg)
                                            .SetOperation(spop));
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_THUNDER_DRAGON}};
}

}  // namespace c29596581
