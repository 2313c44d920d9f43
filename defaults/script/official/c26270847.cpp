// Pendulum Effect: Performapal monsters you control gain 300 ATK.
// Monster Effect: when this card declares an attack: Performapal monsters you control gain 300 ATK
// until the end of the Battle Phase.
#include "families/performapal.h"

namespace c26270847 {

constexpr Passcode id = 26270847;

static Query faceup_family(Player tp) {
  return Own(tp, LOCATION_MZONE).Where(performapal::IsFaceupMonster);
}

static bool atktg(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(faceup_family(call.tp));
}

static void atkop(const Call& call) {
  for (Card m : Duel::GetMatchingGroup(faceup_family(call.tp))) {
    step::Give(call.Handler(), m, EFFECT_UPDATE_ATTACK, 300,
               RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_BATTLE,
               EFFECT_FLAG_CANNOT_DISABLE);
  }
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  MonstersEffect(c, LOCATION_PZONE, EFFECT_UPDATE_ATTACK, Side::You, performapal::Is)
      .SetValue(300)
      .Register();

  ForcedTrigger(c, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_PERFORMAPAL}};
}

}  // namespace c26270847
