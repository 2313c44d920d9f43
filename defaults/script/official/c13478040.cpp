// Each time the opponent Special Summons, place 1 counter on this card. Remove 1 of them, then
// target 1 monster the opponent controls: destroy it.
#include "card_script.h"

namespace c13478040 {

constexpr Passcode id = 13478040;
constexpr CounterKind kCounter{0x17};

static void add_counter(const Call& call) {
  if (call.eg.IsExists([&call](Card c) { return c.IsSummonPlayer(call.Opponent()); })) {
    call.Handler().AddCounter(kCounter, 1);
  }
}

static void initial_effect(Card c) {
  c.EnableCounterPermit(kCounter);
  Watcher(c, LOCATION_MZONE, EVENT_SPSUMMON_SUCCESS).SetOperation(add_counter).Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCost(Cost::RemoveCounterFromSelf(kCounter, 1))
      .Does(action::DestroyTarget(Theirs(LOCATION_MZONE)))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .counter_place_list = {kCounter}};
}

}  // namespace c13478040
