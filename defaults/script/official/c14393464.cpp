// Cyberse monsters you control gain 500 ATK. While you control a face-up Mathmech monster: you can
// send this face-up card to the Graveyard, then target 1 card your opponent controls; destroy it.
// You can only use this effect of this card's name once per turn.
#include "families/mathmech.h"

namespace c14393464 {

constexpr Passcode id = 14393464;

static bool descon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && mathmech::IsMonster(c);
  }));
}

static bool descost(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return c.IsStatus(STATUS_EFFECT_ENABLED) && c.IsAbleToGraveAsCost();
  Duel::SendtoGrave(c, REASON_COST);
  return true;
}

static void initial_effect(Card c) {
  Activation(c)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP)
      .SetCondition([] { return aux::StatChangeDamageStepCondition(); })
      .Register();

  MonstersEffect(c, LOCATION_SZONE, EFFECT_UPDATE_ATTACK, Side::You,
                 [](Card m) { return m.IsRace(RACE_CYBERSE); })
      .SetValue(500)
      .Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCondition(descon)
      .SetCost(descost)
      .Does(action::DestroyTarget(Theirs(LOCATION_ONFIELD)))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MATHMECH}};
}

}  // namespace c14393464
