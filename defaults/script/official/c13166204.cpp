// When a monster effect activated by your opponent targets a face-up Gagaga monster you control:
// negate that effect, and if you do, destroy that card, then inflict damage to your opponent equal
// to its ATK or DEF, whichever is higher.
#include "families/gagaga.h"

namespace c13166204 {

constexpr Passcode id = 13166204;

static bool condition(const Call& call) {
  return call.rp == call.Opponent() && call.re.IsMonsterEffect() &&
         call.eg.IsExists([tp = call.tp](Card c) {
           return gagaga::IsFaceupMonster(c) && c.IsLocation(LOCATION_MZONE) && c.IsControler(tp);
         }) &&
         Duel::IsChainDisablable(call.ev);
}

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_DISABLE, {.cards = call.eg, .count = 1});
  Card source = call.re.GetHandler();
  if (source.IsDestructable() && source.IsRelateToEffect(call.re)) {
    Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = source, .count = 1});
    Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), 0));
  }
  return true;
}

static void activate(const Call& call) {
  Card source = call.re.GetHandler();
  if (!Duel::NegateEffect(call.ev) || !source.IsRelateToEffect(call.re) ||
      Duel::Destroy(source, REASON_EFFECT) == 0) {
    return;
  }
  Duel::BreakEffect();
  int amount = std::max({source.GetAttack(), source.GetDefense(), 0});
  if (amount > 0) Duel::Damage(call.Opponent(), amount, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_BECOME_TARGET)
      .SetCategory(CATEGORY_DAMAGE | CATEGORY_NEGATE | CATEGORY_DESTROY)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GAGAGA}};
}

}  // namespace c13166204
