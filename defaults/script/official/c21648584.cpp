// Raidraptor monsters you control cannot be destroyed by battle this turn. You can banish this card
// from your Graveyard, if you have a Raidraptor monster there; you take no damage this turn. Each
// only if you have not used it this turn.
#include "families/raidraptor.h"

namespace c21648584 {

constexpr Passcode id = 21648584;
constexpr Passcode kGraveFlag = id + 1;

static bool condition(const Call& call) { return Duel::GetFlagEffect(call.tp, id) == 0; }

static void activate(const Call& call) {
  Duel::RegisterFlagEffect(call.tp, id, RESET_PHASE | PHASE_END);
  FieldEffect(call.Handler(), EFFECT_INDESTRUCTABLE_BATTLE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(aux::TargetBoolFunction(raidraptor::IsMonster))
      .SetValue(1)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static bool damcon(const Call& call) {
  return Duel::GetFlagEffect(call.tp, kGraveFlag) == 0 &&
         Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_GRAVE).Where(raidraptor::IsMonster));
}

static void damop(const Call& call) {
  Duel::RegisterFlagEffect(call.tp, kGraveFlag, RESET_PHASE | PHASE_END);
  Effect none = step::LockPlayer(call, EFFECT_CHANGE_DAMAGE).SetValue(0);
  none.Clone().SetCode(EFFECT_NO_EFFECT_DAMAGE).RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c).SetCondition(condition).SetOperation(activate).Register();

  Quick(c, LOCATION_GRAVE)
      .SetCondition(damcon)
      .SetCost(Cost::SelfBanish)
      .SetOperation(damop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_RAIDRAPTOR}};
}

}  // namespace c21648584
