// Monsters cannot target face-down monsters for attacks, and can attack directly while the
// opponent controls no face-up monster. When an opponent's monster declares a direct attack: you
// can add 1 Ghostrick card from your Deck to your hand. Your opponent takes no damage.
#include "families/ghostrick.h"

namespace c29400787 {

constexpr Passcode id = 29400787;

static bool unopposed(Effect, Card c) {
  return !Duel::IsExistingMatchingCard(
      Opposing(c.GetControler(), LOCATION_MZONE).Where(&Card::IsFaceup));
}

static bool thcon(const Call& call) {
  return Duel::GetAttacker().IsControler(call.Opponent()) && !Duel::GetAttackTarget();
}

static void initial_effect(Card c) {
  Activation(c).Register();

  FieldEffect(c, LOCATION_FZONE, EFFECT_CANNOT_SELECT_BATTLE_TARGET)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetValue(aux::TargetBoolFunction(&Card::IsFacedown))
      .Register();

  FieldEffect(c, LOCATION_FZONE, EFFECT_DIRECT_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetTarget(unopposed)
      .Register();

  OptionalTrigger(c, LOCATION_FZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SearchIfRelated(Yours(LOCATION_DECK, ghostrick::Is),
                                    action::Chosen::kForNoPlayer))
      .SetCondition(thcon)
      .Register();

  PlayerEffect(c, LOCATION_FZONE, EFFECT_CHANGE_DAMAGE, Side::Opponent)
      .SetValue(0)
      .RegisterWithClones({EFFECT_NO_EFFECT_DAMAGE});
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GHOSTRICK}};
}

}  // namespace c29400787
