// 1 Psychic Tuner + 1 or more non-Tuner monsters. If this card is Synchro Summoned, or Special
// Summoned by the effect of a Punk card: you can pay 600 Life Points; add 1 Level 3 Psychic monster
// from your Deck to your hand, or send it to the Graveyard. If your opponent activates a card or
// effect in response to the effect of a Punk card you control: you can Special Summon this card
// from your Graveyard. You can use each effect of this card's name only once per turn.
#include "families/punk.h"

namespace c28403802 {

constexpr Passcode id = 28403802;

static bool thcon(const Call& call) {
  return call.Handler().IsSynchroSummoned() || (call.re && punk::Is(call.re.GetHandler()));
}

static Query psychics(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return punk::IsLevel3Psychic(c) && (c.IsAbleToHand() || c.IsAbleToGrave());
  });
}

static bool thtg(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(psychics(call));
}

static void thop(const Call& call) {
  Card card = step::SelectOne(call.tp, HINTMSG_ATOHAND, psychics(call));
  if (card) aux::ToHandOrElse(card, call.tp);
}

static bool spcon(const Call& call) {
  int previous = Duel::GetCurrentChain() - 1;
  if (previous < 1 || call.rp != call.Opponent()) return false;
  LinkInfo link = Duel::GetChainInfo(previous);
  return link.triggering.controler == call.tp && link.triggering_effect &&
         punk::Is(link.triggering_effect.GetHandler());
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c, {.tuner = material::OfRace(RACE_PSYCHIC)});

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SEARCH | CATEGORY_TOHAND | CATEGORY_TOGRAVE)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 0})
      .SetCondition(thcon)
      .SetCost(Cost::PayLP(600))
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_PUNK}}; }

}  // namespace c28403802
