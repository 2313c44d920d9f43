// Pendulum Zone: once per turn, pay 500 LP, target 1 face-up monster your opponent controls; it
// loses 500 ATK. While no other DD card is in your Pendulum Zones, this card's scales are 5. If
// this card is Normal Summoned: you can add 1 face-up DARK Pendulum monster from your Extra Deck
// to your hand.
#include "families/dd.h"

namespace c17979378 {

constexpr Passcode id = 17979378;

static bool atktg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP,
                                Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup));
}

static void atkop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  if (Card tc = step::FaceupTarget(call))
    step::Give(call.Handler(), tc, EFFECT_UPDATE_ATTACK, -500);
}

static bool alone(Effect e) {
  return !Duel::IsExistingMatchingCard(
      Own(e.GetHandlerPlayer(), LOCATION_PZONE).Where(dd::IsDD).Except(e.GetHandler()));
}

static bool dark_pendulum(Card c) {
  return c.IsFaceup() && c.IsType(TYPE_PENDULUM) && c.IsAttribute(ATTRIBUTE_DARK) &&
         c.IsAbleToHand();
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  Ignition(c, LOCATION_PZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCost(Cost::PayLP(500))
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();

  SingleEffect(c, EFFECT_CHANGE_LSCALE)
      .WhileIn(LOCATION_PZONE)
      .SetCondition(alone)
      .SetValue(5)
      .RegisterWithClones({EFFECT_CHANGE_RSCALE});

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .Does(action::Search(Yours(LOCATION_EXTRA, dark_pendulum), action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DD}}; }

}  // namespace c17979378
