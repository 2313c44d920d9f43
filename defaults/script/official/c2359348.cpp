// If all the monsters you control, at least 1, are face-up Pendulum monsters: target the 2 cards in
// your Pendulum Zones; destroy both, and if you do, neither player can Special Summon for the rest
// of the turn, except by Pendulum Summon.
#include "families/pendulums.h"

namespace c2359348 {

constexpr Passcode id = 2359348;

static bool condition(const Call& call) {
  Group monsters = Duel::GetFieldGroup(call.tp, LOCATION_MZONE);
  return !monsters.empty() && monsters.FilterCount(pendulums::IsFaceup) == monsters.size();
}

static bool target(const Call& call) {
  if (call.chkc) return false;
  if (call.IsProbe()) return Duel::IsExistingTarget(Own(call.tp, LOCATION_PZONE), 2);
  Group scales = Duel::GetFieldGroup(call.tp, LOCATION_PZONE);
  Duel::SetTargetCard(scales);
  return step::Declare(call, CATEGORY_DESTROY, TheCards(scales));
}

static bool splimit(Effect, Card, Player, SummonType type) {
  return (type & SUMMON_TYPE_PENDULUM) != SUMMON_TYPE_PENDULUM;
}

static void activate(const Call& call) {
  Group scales = Duel::GetTargetCards(call.e);
  if (scales.size() != 2 || Duel::Destroy(scales, REASON_EFFECT) != 2) return;
  PlayerEffect(call.Handler(), EFFECT_CANNOT_SPECIAL_SUMMON, Side::Both)
      .SetDescription(aux::Stringid(id, 1))
      .AddProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetTarget(splimit)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2359348
