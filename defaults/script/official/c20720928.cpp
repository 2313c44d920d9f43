// Once per turn, you can Normal Summon 1 Level 5 or higher Metaphys monster without Tributing;
// banish it during the End Phase of the next turn. Your opponent cannot activate cards or effects
// in response to the activation of your Metaphys monsters' effects.
#include "families/metaphys.h"

namespace c20720928 {

constexpr Passcode id = 20720928;

static bool covered(Card c) { return metaphys::Is(c) && c.IsLevelAbove(5); }

static bool sumcon(Effect, Card c, int min_tributes) {
  if (!c) return true;
  return min_tributes == 0 && Duel::GetLocationCount(c.GetControler(), LOCATION_MZONE) > 0;
}

static void sumop(const Call& call) {
  Card monster = call.c;
  metaphys::Mark(monster, id, RESET_EVENT | (RESETS_STANDARD & ~RESET_TOFIELD),
                 {.property = EFFECT_FLAG_CLIENT_HINT, .description = aux::Stringid(id, 1)});
  metaphys::BanishNextTurn(call.Handler(), call.tp, monster, id);
}

static bool own_answers_only(Effect, Player responding, Player limiting) {
  return responding == limiting;
}

static void chainop(const Call& call) {
  if (call.re.IsMonsterEffect() && metaphys::Is(call.re.GetHandler()) &&
      call.re.GetOwnerPlayer() == call.tp) {
    Duel::SetChainLimit(own_answers_only);
  }
}

static void initial_effect(Card c) {
  Activation(c).Register();

  FieldEffect(c, LOCATION_FZONE, EFFECT_SUMMON_PROC)
      .SetDescription(aux::Stringid(id, 0))
      .SetTargetRange(LOCATION_HAND, LOCATION_NONE)
      .SetCountLimit(1)
      .SetCondition(sumcon)
      .SetTarget(aux::FieldSummonProcTg(covered))
      .SetOperation(sumop)
      .Register();

  Watcher(c, LOCATION_FZONE, EVENT_CHAINING).SetOperation(chainop).Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_METAPHYS}};
}

}  // namespace c20720928
