// Target 1 Gold Pride monster you control; until the end of this turn it gains 500 ATK, cannot be
// destroyed by battle or card effects, and cannot activate its effects. In the End Phase of a turn
// in which a face-up Gold Pride monster you controlled was destroyed by battle or card effect: you
// can Set this card from your Graveyard. Once per turn by name.
#include "families/gold_pride.h"

namespace c27275398 {

constexpr Passcode id = 27275398;

static bool target(const Call& call) {
  return step::TargetAndDeclare(
      call, CATEGORY_NONE, HINTMSG_FACEUP,
      Own(call.tp, LOCATION_MZONE).Where(aux::FaceupFilter(gold_pride::Is)));
}

static void activate(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc || tc.IsImmuneToEffect(call.e)) return;
  Card c = call.Handler();
  step::Give(c, tc, EFFECT_UPDATE_ATTACK, 500, RESETS_STANDARD_PHASE_END);
  step::Give(c, tc, EFFECT_INDESTRUCTABLE_BATTLE, 1, RESETS_STANDARD_PHASE_END);
  step::Give(c, tc, EFFECT_INDESTRUCTABLE_EFFECT, 1, RESETS_STANDARD_PHASE_END);
  SingleEffect(c, EFFECT_CANNOT_TRIGGER)
      .SetDescription(aux::Stringid(id, 2))
      .SetProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .RegisterOn(tc);
}

static bool setcon(const Call& call) { return Duel::HasFlagEffect(call.tp, id); }

static bool settg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsSSetable();
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(call.Handler()));
  return true;
}

static void setop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (c && c.IsSSetable()) Duel::SSet(call.tp, c);
}

// Each face-up Gold Pride monster destroyed by battle or an effect flags its former controller.
static void watch(const Call& call) {
  for (Card c : call.eg) {
    if (c.IsPreviousLocation(LOCATION_MZONE) && c.IsPreviousPosition(POS_FACEUP) &&
        c.IsPreviousSetCard(SET_GOLD_PRIDE) && c.IsReason(REASON_BATTLE | REASON_EFFECT)) {
      Duel::RegisterFlagEffect(c.GetPreviousControler(), id, RESET_PHASE | PHASE_END);
    }
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP, TIMING_DAMAGE_STEP | TIMINGS_CHECK_MONSTER_E)
      .SetCondition(aux::StatChangeDamageStepCondition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SET)
      .SetCountLimit(1, id)
      .SetCondition(setcon)
      .SetTarget(settg)
      .SetOperation(setop)
      .Register();

  aux::GlobalCheck(
      id, [c] { DuelWatcher(c, EVENT_DESTROYED).SetOperation(watch).RegisterFor(PLAYER_0); });
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GOLD_PRIDE}};
}

}  // namespace c27275398
