// During your Main Phase: you can discard 1 monster; add 1 copy of the named Trap from your Deck or
// Graveyard to your hand. If this Set card is destroyed by your opponent's card effect: you can Set
// it and 1 copy of the named Trap from your hand, Deck or Graveyard; both can be activated this
// turn.
#include "card_script.h"

namespace c29649320 {

// Fetches the named card for a discarded monster and, when this card is destroyed while Set, puts
// it back together with a copy of the named card. Both effects build their searches through one
// query, given the places to look and an ability test. The probe branches decide whether
// activation is possible; the operations search again on resolution because cards may have moved
// since.
constexpr Passcode id = 29649320;
constexpr Passcode kNamed = 44095762;

static bool thcon(const Call& call) { return Duel::IsTurnPlayer(call.tp) && Duel::IsMainPhase(); }

static bool is_monster(Card c) { return c.IsMonster(); }

static Query named(const Call& call, Location places, Filter able) {
  return step::GraveGuarded(
      call, Own(call.tp, places).Where([able](Card c) { return c.IsCode(kNamed) && able(c); }));
}

static bool thtg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(named(call, LOCATION_DECK | LOCATION_GRAVE,
                                              [](Card x) { return x.IsAbleToHand(); })) &&
           !c.HasFlagEffect(id);
  }
  // Marks this card as used until the End Phase, and the probe above refuses while the mark
  // stands. It is set at activation, so a use that is later negated still counts.
  c.RegisterFlagEffect(id, RESET_PHASE | PHASE_END);
  return step::Declare(call, CATEGORY_TOHAND,
                       CardsFrom(1, call.tp, LOCATION_DECK | LOCATION_GRAVE));
}

static void thop(const Call& call) {
  step::AddToHand(call.tp, named(call, LOCATION_DECK | LOCATION_GRAVE,
                                 [](Card x) { return x.IsAbleToHand(); }));
}

static bool setcon(const Call& call) {
  Card c = call.Handler();
  // Two separate calls are needed: IsReason passes when any given bit matches, so one call with
  // both flags would also accept destruction by battle.
  return call.rp == call.Opponent() && c.IsReason(REASON_EFFECT) && c.IsReason(REASON_DESTROY) &&
         c.GetPreviousControler() == call.tp && c.IsPreviousLocation(LOCATION_ONFIELD) &&
         c.IsPreviousPosition(POS_FACEDOWN);
}

static Filter settable() {
  return [](Card c) { return c.IsSSetable(); };
}

static bool settg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 1 && c.IsSSetable() &&
           Duel::IsExistingMatchingCard(
               named(call, LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE, settable()));
  }
  return step::Declare(call, CATEGORY_LEAVE_GRAVE, TheCards(c));
}

static void setop(const Call& call) {
  Card c = call.Handler();
  // Both cards need a zone: with one free, 1 < 2 stops the effect. Zones may have filled since
  // settg looked.
  if (Duel::GetLocationCount(call.tp, LOCATION_SZONE) < 2 || !c.IsRelateToEffect(call.e) ||
      !c.IsSSetable()) {
    return;
  }
  Card other =
      step::SelectOne(call.tp, HINTMSG_SET,
                      named(call, LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE, settable()));
  // Checked before anything is Set, so without a second card this one stays where it is too.
  if (!other) return;
  Group both = Group(c).AddCard(other);
  Duel::SSet(call.tp, both);
  for (Card card : both) {
    // Registered on each card separately; EFFECT_FLAG_SET_AVAILABLE lets it apply while the card
    // is face-down.
    SingleEffect(c, EFFECT_TRAP_ACT_IN_SET_TURN)
        .SetDescription(aux::Stringid(id, 0))
        .SetProperty(EFFECT_FLAG_SET_AVAILABLE)
        .SetReset(RESET_EVENT | RESETS_STANDARD)
        .RegisterOn(card);
  }
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Quick(c, LOCATION_SZONE)
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1)
      .SetCondition(thcon)
      .SetCost(Cost::Discard(is_monster))
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetCategory(CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(setcon)
      .SetTarget(settg)
      .SetOperation(setop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kNamed}}; }

}  // namespace c29649320
