// Pendulum Effect: the battle damage you take is halved. If you have no other card in your
// Pendulum Zone, destroy this card.
// Monster Effect: FLIP: you can target 1 face-down card on the field; destroy it. If this card is
// Special Summoned: you can change it to face-down Defense Position.
#include "families/performapal.h"

namespace c20281581 {

constexpr Passcode id = 20281581;

static bool alone(Effect e) {
  Card c = e.GetHandler();
  return !Duel::IsExistingMatchingCard(Own(c.GetControler(), LOCATION_PZONE).Except(c));
}

static bool settg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsCanTurnSet();
  Duel::SetOperationInfo(
      CATEGORY_POSITION,
      {.cards = call.Handler(), .count = 1, .player = call.tp, .param = POS_FACEDOWN_DEFENSE});
  return true;
}

static void setop(const Call& call) {
  if (Card c = step::FaceupSelf(call)) Duel::ChangePosition(c, POS_FACEDOWN_DEFENSE);
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  SingleEffect(c, EFFECT_SELF_DESTROY).WhileIn(LOCATION_PZONE).SetCondition(alone).Register();

  PlayerEffect(c, LOCATION_PZONE, EFFECT_CHANGE_BATTLE_DAMAGE, Side::You)
      .SetValue(HALF_DAMAGE)
      .Register();

  OptionalFlipEffect(c)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::DestroyTarget(Anyones(LOCATION_ONFIELD, &Card::IsFacedown)))
      .AddProperty(EFFECT_FLAG_DELAY)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_POSITION | CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetTarget(settg)
      .SetOperation(setop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20281581
