// Each time a monster you control declares an attack, place 1 counter on this card. While it has 4
// or more: you can send this card to the Graveyard; destroy all monsters your opponent controls.
#include "card_script.h"

namespace c11741041 {

constexpr Passcode id = 11741041;
constexpr CounterKind kCounter{0xc};

static void ctop(const Call& call) {
  Card attacker = Duel::GetAttacker();
  if (attacker && attacker.IsControler(call.tp)) call.Handler().AddCounter(kCounter, 1);
}

static bool descon(const Call& call) { return call.Handler().GetCounter(kCounter) >= 4; }

static bool destg(const Call& call) {
  Query theirs = Opposing(call.tp, LOCATION_MZONE);
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(theirs);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(Duel::GetMatchingGroup(theirs)));
  return true;
}

static void desop(const Call& call) {
  Duel::Destroy(Duel::GetMatchingGroup(Opposing(call.tp, LOCATION_MZONE)), REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableCounterPermit(kCounter);
  Activation(c).Register();
  Watcher(c, LOCATION_SZONE, EVENT_ATTACK_ANNOUNCE).SetOperation(ctop).Register();
  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetCondition(descon)
      .SetCost(Cost::SelfToGrave)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .counter_place_list = {kCounter}};
}

}  // namespace c11741041
