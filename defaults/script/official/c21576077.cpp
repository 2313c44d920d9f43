// Target 1 Drytron monster in your Graveyard: add it to your hand (once per turn by name). From
// your Graveyard, except the turn it was sent there: you can banish this card, then target 1
// Drytron monster you control: it gains 2000 ATK until the end of the next turn (once per turn by
// name).
#include "card_script.h"
#include "families/drytron.h"

namespace c21576077 {

constexpr Passcode id = 21576077;

static bool target(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return drytron::IsDrytron(c) && c.IsMonster() && c.IsAbleToHand();
  });
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_ATOHAND, monsters);
}

static bool atktg(const Call& call) {
  return step::TargetAndDeclare(
      call, CATEGORY_NONE, HINTMSG_ATKDEF,
      Own(call.tp, LOCATION_MZONE).Where(drytron::IsFaceupDrytronMonster));
}

static void atkop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  SingleEffect(call.Handler(), EFFECT_UPDATE_ATTACK)
      .SetValue(2000)
      .SetReset(RESETS_STANDARD_PHASE_END, 2)
      .RegisterOn(tc);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(target)
      .SetOperation(step::SendTargetsToHand)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCondition(aux::exccon)
      .SetCost(Cost::SelfBanish)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DRYTRON}};
}

}  // namespace c21576077
