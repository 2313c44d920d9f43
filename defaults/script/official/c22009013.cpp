// If this card is Tribute Summoned by Tributing a Steelswarm monster: you can pay 1000 Life Points,
// then target up to 2 cards your opponent controls; return them to the hand.
#include "families/lswarm.h"

namespace c22009013 {

constexpr Passcode id = 22009013;

static void matcheck(Effect e, Card c) {
  e.GetLabelObject<Effect>().SetLabel(c.GetMaterial().IsExists(lswarm::IsSteelswarm) ? 1 : 0);
}

static bool thcon(const Call& call) {
  Card c = call.Handler();
  return c.IsTributeSummoned() && c.GetMaterialCount() > 0 && call.e.GetLabel() == 1;
}

static bool thtg(const Call& call) {
  Query cards = Opposing(call.tp, LOCATION_ONFIELD).Where(&Card::IsAbleToHand);
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_RTOHAND, cards, 1, 2);
}

static void initial_effect(Card c) {
  Effect trigger = OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
                       .SetDescription(aux::Stringid(id, 0))
                       .SetCategory(CATEGORY_TOHAND)
                       .SetProperty(EFFECT_FLAG_CARD_TARGET)
                       .SetCondition(thcon)
                       .SetCost(Cost::PayLP(1000))
                       .SetTarget(thtg)
                       .SetOperation(step::SendTargetsToHand)
                       .Register();
  SingleEffect(c, EFFECT_MATERIAL_CHECK).SetValue(matcheck).SetLabelObject(trigger).Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_STEELSWARM}};
}

}  // namespace c22009013
