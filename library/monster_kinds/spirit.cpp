/*
 * Makes a monster return to the hand by way of a flag on the card. Watchers set the flag when one
 * of the given events happens, and two End Phase triggers, one forced and one optional, are due
 * only while it is there. The target step clears it when the return is activated, and the
 * operation then moves the card.
 */
#include "spirit.h"

#include "makers.h"
#include "procedure_codes.h"
#include "steps.h"

namespace {

void MarkForReturn(const Call& call) {
  call.Handler().RegisterFlagEffect(kSpiritReturnFlag, RESETS_STANDARD_PHASE_END);
}

Effect AddReturn(Effect trigger, bool may_stay, Callback target) {
  auto is_due = [may_stay](Effect e) {
    Card c = e.GetHandler();
    // Comparing with may_stay keeps the two triggers exclusive: without
    // EFFECT_SPIRIT_MAYNOT_RETURN the forced one is due, with it the optional one.
    return c.HasFlagEffect(kSpiritReturnFlag) &&
           static_cast<bool>(c.IsHasEffect(EFFECT_SPIRIT_MAYNOT_RETURN)) == may_stay;
  };
  auto return_to_hand = [](const Call& call) {
    if (Card c = step::FaceupSelf(call)) Duel::SendtoHand(c, REASON_EFFECT);
  };
  return trigger.SetCategory(CATEGORY_TOHAND)
      .SetCondition(is_due)
      .SetTarget(std::move(target))
      .SetOperation(return_to_hand)
      .Register();
}

}  // namespace

Spirit::ReturnEffects Spirit::AddProcedure(Card c, AnyOf<EventCode> events) {
  for (EventCode event : events) {
    Watcher(c, event)
        .AddProperty(EFFECT_FLAG_CANNOT_DISABLE)
        .SetOperation(MarkForReturn)
        .Register();
  }
  constexpr EventCode kEndPhase = EVENT_PHASE + PHASE_END;
  return {
      .mandatory =
          AddReturn(ForcedTrigger(c, LOCATION_MZONE, kEndPhase), false, MandatoryReturnTarget),
      .optional =
          AddReturn(OptionalTrigger(c, LOCATION_MZONE, kEndPhase), true, OptionalReturnTarget),
  };
}

bool Spirit::MandatoryReturnTarget(const Call& call) {
  // The probe must leave the flag alone, since the trigger's condition reads it.
  if (call.IsProbe()) return true;
  // A return that is negated or fails is not tried again.
  call.Handler().ResetFlagEffect(kSpiritReturnFlag);
  Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(call.Handler()));
  return true;
}

bool Spirit::OptionalReturnTarget(const Call& call) {
  // Unlike the forced return, this one is offered only if the card can go to the hand. The real
  // call shares the mandatory path, so it clears the flag as well.
  return call.IsProbe() ? call.Handler().IsAbleToHand() : MandatoryReturnTarget(call);
}
