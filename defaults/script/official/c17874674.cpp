// In each of your opponent's Standby Phases: target 1 card on the field; negate its effects until
// the End Phase, while this card stays. In each of your Standby Phases, pay 500 Life Points or
// destroy this card.
#include "card_script.h"

namespace c17874674 {

// The activation and the Standby Phase trigger both resolve through operation, and a flag stored
// on this card under its id tells them whether a target was chosen this turn. Resolution then
// links this card to its target, and the negation holds only while that link exists. A separate
// watcher handles the upkeep in the controller's own Standby Phase.
constexpr Passcode id = 17874674;

static Query negatable() { return Both(LOCATION_ONFIELD).Where(&Card::IsNegatable); }

static void choose(const Call& call) {
  step::Target(call.tp, HINTMSG_FACEUP, negatable());
  call.Handler().RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END);
}

static bool target(const Call& call) {
  if (call.chkc) return negatable().Matches(call.chkc);
  // Having no target does not stop the activation, since choosing one is optional here.
  if (call.IsProbe()) return true;
  if (Duel::IsTurnPlayer(call.Opponent()) && Duel::GetCurrentPhase() == PHASE_STANDBY &&
      Duel::IsExistingTarget(negatable()) && Duel::SelectYesNo(call.tp, aux::SystemString(94))) {
    // The targeting property is decided per activation, so the other branch must clear it, or a
    // value set earlier would remain.
    call.e.SetProperty(EFFECT_FLAG_CARD_TARGET);
    choose(call);
  } else {
    call.e.SetProperty(EFFECT_FLAG_NONE);
  }
  return true;
}

static bool negcon(const Call& call) { return Duel::IsTurnPlayer(call.Opponent()); }

static bool negtg(const Call& call) {
  if (call.chkc) return negatable().Matches(call.chkc);
  // If the card was activated with a target in this same Standby Phase, the flag is already set
  // and the trigger does not choose a second one.
  if (call.IsProbe()) return !call.Handler().HasFlagEffect(id);
  choose(call);
  return true;
}

// The owner is the card that created the effect and the handler is the negated card, so breaking
// the link between them ends the negation before its reset.
static bool still_bound(Effect e) { return e.GetOwner().IsHasCardTarget(e.GetHandler()); }

static void operation(const Call& call) {
  Card c = call.Handler();
  // An activation that chose no target has no flag and stops here.
  if (!c.HasFlagEffect(id) || !step::RelatedSelf(call)) return;
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  // A Trap Monster passes even if it is already negated; other cards must be face-up and not yet
  // negated.
  if (!((tc.IsFaceup() && !tc.IsDisabled()) || tc.IsType(TYPE_TRAPMONSTER))) return;
  c.SetCardTarget(tc);
  for (Code code : {EFFECT_DISABLE, EFFECT_DISABLE_EFFECT}) {
    SingleEffect(c, code)
        .SetProperty(EFFECT_FLAG_OWNER_RELATE)
        .SetCondition(still_bound)
        .SetReset(RESETS_STANDARD_PHASE_END)
        .RegisterOn(tc);
  }
}

static void unbind(const Call& call) {
  Card c = call.Handler();
  if (Card tc = c.GetFirstCardTarget()) c.CancelCardTarget(tc);
}

static void upkeep(const Call& call) {
  Card c = call.Handler();
  // The question is asked only when the 500 can be paid. Being unable to pay and declining both
  // lead to destruction.
  if (Duel::CheckLPCost(call.tp, 500) && Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) {
    Duel::PayLPCost(call.tp, 500);
  } else {
    Duel::Destroy(c, REASON_COST);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetHintTiming(TIMING_NONE, TIMING_DRAW_PHASE)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();

  ForcedTrigger(c, LOCATION_SZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(negcon)
      .SetTarget(negtg)
      .SetOperation(operation)
      .Register();

  Watcher(c, LOCATION_SZONE, EVENT_TURN_END)
      .SetCountLimit(1)
      .SetCondition(negcon)
      .SetOperation(unbind)
      .Register();

  // The upkeep is still due while this card's effects are negated.
  Watcher(c, LOCATION_SZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetCountLimit(1)
      .SetCondition([](const Call& call) { return Duel::IsTurnPlayer(call.tp); })
      .SetOperation(upkeep)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17874674
