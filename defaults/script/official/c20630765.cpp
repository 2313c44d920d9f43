// Once per turn, when another monster's effect resolves: place 1 counter on this card (at most 1).
// It gains 300 DEF for each. Once per turn: remove 1 such counter from your field, then target 1
// card in the opponent's Graveyard; banish it.
#include "card_script.h"

namespace c20630765 {

constexpr Passcode id = 20630765;
constexpr CounterKind kCounter{0x16};

// The flag, from aux::chainreg, tells that this card was on the field at the activation.
static bool ctcon(const Call& call) {
  Card c = call.Handler();
  return call.re && call.re.IsMonsterEffect() && call.re.GetHandler() != c && c.HasFlagEffect(1);
}

static void ctop(const Call& call) { call.Handler().AddCounter(kCounter, 1); }

static bool rmfilter(Card c) { return aux::SpElimFilter(c); }

static void initial_effect(Card c) {
  c.EnableCounterPermit(kCounter);
  c.SetCounterLimit(kCounter, 1);

  Watcher(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetOperation(aux::chainreg)
      .Register();
  Watcher(c, LOCATION_MZONE, EVENT_CHAIN_SOLVED)
      .SetCountLimit(1)
      .SetCondition(ctcon)
      .SetOperation(ctop)
      .Register();

  SingleEffect(c, EFFECT_UPDATE_DEFENSE)
      .WhileIn(LOCATION_MZONE)
      .SetValue([](Effect, Card self) { return 300 * self.GetCounter(kCounter); })
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCost(Cost::RemoveCounterFromField(kCounter, 1))
      .Does(action::BanishTarget(Theirs(LOCATION_MZONE | LOCATION_GRAVE, rmfilter)))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .counter_place_list = {kCounter}};
}

}  // namespace c20630765
