// Pendulum Effect: once per turn by name, you can target 1 Yosenju card in your Pendulum Zone; its
// Pendulum Scales become 11 this turn, and you cannot Special Summon for the rest of this turn,
// except Yosenju monsters. Once per turn by name, during your End Phase: return this card to the
// hand. Monster Effect: cannot be Special Summoned except by Pendulum Summon. If this card is
// Normal or Special Summoned: you can target 1 card your opponent controls; return it to the hand.
// Each time a card on the field is returned to the hand or Deck by your card effect: Yosenju
// monsters you control gain 500 ATK. During the End Phase of the turn this card was Special
// Summoned: return it to the hand.
#include "families/yosenju.h"

namespace c21364070 {

constexpr Passcode id = 21364070;

static bool scaletg(const Call& call) {
  Query cards = Own(call.tp, LOCATION_PZONE).Where(yosenju::Is);
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_TARGET, cards);
}

static void scaleop(const Call& call) {
  step::LockSpecialSummons(
      call, [](Card c) { return !yosenju::Is(c); }, aux::Stringid(id, 4));
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  step::Give(call.Handler(), tc, EFFECT_CHANGE_LSCALE, 11, RESETS_STANDARD_PHASE_END);
  step::Give(call.Handler(), tc, EFFECT_CHANGE_RSCALE, 11, RESETS_STANDARD_PHASE_END);
}

static bool moved_by_you(Card c, Player tp) {
  return c.IsPreviousLocation(LOCATION_ONFIELD) && c.IsReason(REASON_EFFECT) &&
         c.GetReasonPlayer() == tp;
}

static bool tohandcon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) { return moved_by_you(c, tp); });
}

static bool todeckcon(const Call& call) {
  bool moved = call.eg.IsExists(
      [tp = call.tp](Card c) { return moved_by_you(c, tp) && !c.IsLocation(LOCATION_EXTRA); });
  return moved && !call.eg.IsExists([](Card c) { return c.IsLocation(LOCATION_HAND); });
}

static void atkop(const Call& call) {
  yosenju::RaiseAll(call, 500, RESET_EVENT | RESETS_STANDARD, EFFECT_FLAG_CANNOT_DISABLE);
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);
  aux::GlobalCheck(id, [c] {
    DuelWatcher(c, EVENT_SPSUMMON_SUCCESS)
        .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
        .SetLabel(id)
        .SetOperation(aux::sumreg)
        .RegisterFor(PLAYER_0);
  });

  Ignition(c, LOCATION_PZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(scaletg)
      .SetOperation(scaleop)
      .Register();

  ForcedTrigger(c, LOCATION_PZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Forced(action::ReturnSelfToHand()))
      .SetCountLimit(1, {id, 1})
      .SetCondition([](const Call& call) { return Duel::IsTurnPlayer(call.tp); })
      .Register();

  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(aux::penlimit)
      .Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 2))
      .Does(action::ReturnTargetToHand(Theirs(LOCATION_ONFIELD)))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  Effect gain = ForcedTrigger(c, LOCATION_MZONE, EVENT_TO_HAND)
                    .SetDescription(aux::Stringid(id, 3))
                    .SetCategory(CATEGORY_ATKCHANGE)
                    .SetCondition(tohandcon)
                    .SetOperation(atkop)
                    .Register();
  gain.Clone().SetCode(EVENT_TO_DECK).SetCondition(todeckcon).Register();

  ForcedTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 4))
      .Does(action::Forced(action::ReturnSelfToHand()))
      .SetCountLimit(1)
      .SetCondition([](const Call& call) { return call.Handler().HasFlagEffect(id); })
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_YOSENJU}};
}

}  // namespace c21364070
