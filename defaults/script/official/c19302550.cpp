// Pendulum Zone: you cannot Pendulum Summon, except DD monsters. Once while face-up on the field,
// when a Trap effect that would inflict damage on you resolves, you can negate it, and if you do,
// destroy this card. You can discard this card; add 1 DD or Dark Contract card from your Graveyard
// to your hand, other than this card's name (once per turn by name).
#include "families/dd.h"

namespace c19302550 {

constexpr Passcode id = 19302550;

static bool negcon(const Call& call) {
  return Duel::IsChainDisablable(call.ev) && call.re.IsTrapEffect() && aux::damcon1(call) &&
         !call.Handler().HasFlagEffect(id);
}

static void negop(const Call& call) {
  Card c = call.Handler();
  if (!Duel::SelectEffectYesNo(call.tp, c)) return;
  c.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD);
  if (!Duel::NegateEffect(call.ev)) return;
  Duel::BreakEffect();
  Duel::Destroy(c, REASON_EFFECT);
}

static Query recoverable(Player tp) {
  return Own(tp, LOCATION_GRAVE).Where([](Card c) {
    return (dd::IsDD(c) || dd::IsContract(c)) && !c.IsCode(id) && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_ATOHAND, recoverable(call.tp));
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);
  dd::LockPendulumSummons(c);

  Watcher(c, LOCATION_PZONE, EVENT_CHAIN_SOLVING)
      .SetCondition(negcon)
      .SetOperation(negop)
      .Register();

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfDiscard)
      .SetTarget(thtg)
      .SetOperation(step::SendTargetsToHand)
      .Register();

  aux::DoubleSnareValidity(c, LOCATION_PZONE | LOCATION_MZONE);
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_DD, SET_DARK_CONTRACT}};
}

}  // namespace c19302550
