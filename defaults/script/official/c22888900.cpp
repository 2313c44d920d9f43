// If you control a Tribute, Ritual or Fusion Summoned monster: until the end of your opponent's
// next turn, Synchro and Xyz monsters have their effects negated and cannot attack, and neither
// player can Synchro or Xyz Summon.
#include "card_script.h"

namespace c22888900 {

constexpr Passcode id = 22888900;

static bool filter(Card c) {
  return c.IsFaceup() && (c.IsTributeSummoned() || c.IsRitualSummoned() || c.IsFusionSummoned());
}

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where(filter));
}

static bool splimit(Effect, Card, Player, SummonType type) {
  return (type & SUMMON_TYPE_SYNCHRO) == SUMMON_TYPE_SYNCHRO ||
         (type & SUMMON_TYPE_XYZ) == SUMMON_TYPE_XYZ;
}

static void activate(const Call& call) {
  ResetFlags reset = RESET_PHASE | PHASE_END | RESET_OPPO_TURN;
  int turns = Duel::IsTurnPlayer(call.Opponent()) ? 2 : 1;
  Effect negation = FieldEffect(call.Handler(), EFFECT_DISABLE)
                        .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
                        .SetTarget([](Effect, Card c) { return c.IsType(TYPE_SYNCHRO | TYPE_XYZ); })
                        .SetReset(reset, turns)
                        .RegisterFor(call.tp);
  negation.Clone().SetCode(EFFECT_CANNOT_ATTACK).RegisterFor(call.tp);
  PlayerEffect(call.Handler(), EFFECT_CANNOT_SPECIAL_SUMMON, Side::Both)
      .SetDescription(aux::Stringid(id, 1))
      .AddProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetTarget(splimit)
      .SetReset(reset, turns)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c).SetCondition(condition).SetOperation(activate).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22888900
