// For the rest of the turn, monsters whose original Type is Machine or Rock are unaffected by the
// opponent's monster effects, except their own.
#include "card_script.h"
#include "families/statistic_changes.h"

namespace c17841166 {

constexpr Passcode id = 17841166;

static bool filter(Card c) { return c.IsOriginalRace(RACE_MACHINE | RACE_ROCK); }

static bool immval(Effect e, Effect te, Card c) {
  return te.IsMonsterEffect() && te.GetOwner() != c && te.GetOwnerPlayer() != e.GetHandlerPlayer();
}

static void activate(const Call& call) {
  statistic_changes::TurnRule(call, EFFECT_IMMUNE_EFFECT, LOCATION_MZONE, LOCATION_MZONE, filter)
      .SetValue(immval)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) { Activation(c).SetOperation(activate).Register(); }

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17841166
