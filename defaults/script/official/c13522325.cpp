// Cannot be Normal Summoned or Set. Must first be Special Summoned (from your hand) by banishing 1
// FIRE monster from your Graveyard. During your Battle Phase, this card gains 300 ATK.
#include "card_script.h"

namespace c13522325 {

constexpr Passcode id = 13522325;

static bool spfilter(Card c) {
  return c.IsAttribute(ATTRIBUTE_FIRE) && aux::SpElimFilter(c, {.faceup = true});
}

static bool atkcon(Effect e) {
  return Duel::IsTurnPlayer(e.GetHandler().GetControler()) && Duel::IsBattlePhase();
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  PaidProcedure(c, LOCATION_HAND, price::Banish(Yours(LOCATION_GRAVE, spfilter))).Register();

  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(atkcon)
      .SetValue(300)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13522325
