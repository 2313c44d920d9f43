// (Quick Effect): you can discard this card; this turn, once, you can activate 1 Normal Trap in the
// turn it was Set, while you control a face-up Labrynth monster. You can use this effect of this
// card's name only once per turn. If a card is sent from your hand to the Graveyard to activate a
// Trap card or the effect of a Labrynth card other than this card's name, while this card is in
// your Graveyard: you can add this card to your hand or Special Summon it. You can use this effect
// of this card's name only once per turn.
#include "families/labrynth.h"

namespace c2511 {

constexpr Passcode id = 2511;

static bool with_labrynth(Effect e) {
  return Duel::IsExistingMatchingCard(
      Own(e.GetHandlerPlayer(), LOCATION_MZONE).Where(aux::FaceupFilter(labrynth::Is)));
}

static void allowop(const Call& call) {
  FieldEffect(call.Handler(), EFFECT_TRAP_ACT_IN_SET_TURN)
      .SetDescription(aux::Stringid(id, 2))
      .SetProperty(EFFECT_FLAG_SET_AVAILABLE | EFFECT_FLAG_CLIENT_HINT)
      .SetCountLimit(1, {id, 2})
      .SetTargetRange(LOCATION_SZONE, LOCATION_NONE)
      .SetTarget([](Effect, Card c) { return c.IsNormalTrap(); })
      .SetCondition(with_labrynth)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static bool returncon(const Call& call) {
  Card self = call.Handler();
  if (call.rp != call.tp || !(call.r & REASON_COST) || !call.re || !call.re.IsActivated()) {
    return false;
  }
  if (!call.eg.IsExists(
          [self](Card c) { return c != self && c.IsPreviousLocation(LOCATION_HAND); })) {
    return false;
  }
  Card cause = call.re.GetHandler();
  return (call.re.IsTrapEffect() && call.re.IsHasType(EFFECT_TYPE_ACTIVATE)) ||
         (labrynth::Is(cause) && !cause.IsCode(id));
}

static bool returntg(const Call& call) {
  Card self = call.Handler();
  if (call.IsProbe()) return step::AbleToHandOrSummon(call)(self);
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(self));
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, TheCards(self));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(self));
  return true;
}

static void returnop(const Call& call) {
  if (Card self = step::RelatedSelf(call)) step::ToHandOrSummon(call, self, aux::Stringid(id, 3));
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER | TIMING_MAIN_END)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfDiscard)
      .SetOperation(allowop)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(returncon)
      .SetTarget(returntg)
      .SetOperation(returnop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_LABRYNTH}};
}

}  // namespace c2511
