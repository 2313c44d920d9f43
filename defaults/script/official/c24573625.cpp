// Pendulum Effect: you cannot Pendulum Summon monsters, except Deskbot monsters.
// Monster Effect: gains 500 ATK for each Deskbot card in your Graveyard. Can make a second attack
// on monsters during each Battle Phase. Your opponent cannot target other Deskbot cards on the
// field with card effects.
#include "families/deskbot.h"

namespace c24573625 {

constexpr Passcode id = 24573625;

static bool not_forbidden(Effect e) { return !e.GetHandler().IsForbidden(); }

static int atkval(Effect, Card c) {
  return 500 * Duel::GetMatchingGroupCount(
                   Own(c.GetControler(), LOCATION_GRAVE).Where(deskbot::IsMember));
}

static bool shielded(Effect e, Card c) { return deskbot::IsMember(c) && c != e.GetHandler(); }

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  deskbot::PendulumSummonsOnlyDeskbots(c).SetCondition(not_forbidden).Register();

  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();

  SingleEffect(c, EFFECT_EXTRA_ATTACK_MONSTER).WhileIn(LOCATION_MZONE).SetValue(1).Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_BE_EFFECT_TARGET)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTargetRange(LOCATION_ONFIELD, LOCATION_ONFIELD)
      .SetTarget(shielded)
      .SetValue(aux::tgoval)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DESKBOT}};
}

}  // namespace c24573625
