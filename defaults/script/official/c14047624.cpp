// Once per turn: you can banish 1 Laval card from your Graveyard; inflict 1000 damage to your
// opponent. Monsters with this card's name cannot attack during the turn you activate this effect.
#include "families/laval.h"

namespace c14047624 {

constexpr Passcode id = 14047624;

static bool named(Card c) { return c.IsCode(id); }

static bool cost(const Call& call) {
  if (call.IsProbe()) {
    bool attacked = Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
      return named(c) && c.GetAttackAnnouncedCount() > 0;
    }));
    return !attacked && laval::BanishCost(call);
  }
  laval::BanishCost(call);
  FieldEffect(call.Handler(), EFFECT_CANNOT_ATTACK_ANNOUNCE)
      .SetProperty(EFFECT_FLAG_OATH)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetTarget(aux::TargetBoolFunction(named))
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  return true;
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCost(cost)
      .Does(action::DamageOpponent(1000))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_LAVAL}};
}

}  // namespace c14047624
