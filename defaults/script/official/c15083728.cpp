// When your opponent Normal or Flip Summons a monster with 500 or less DEF: target it; destroy it.
#include "card_script.h"

namespace c15083728 {

constexpr Passcode id = 15083728;

static bool weak(Card c) { return c.IsFaceup() && c.GetDefense() <= 500; }

// The summoned monster, while it has not moved since its summon: one that has left the field since,
// even to come back, is no longer the summoned monster.
static bool summoned(const Call& call, Card tc) {
  return step::KeptEventCards(call, call.eg).IsContains(tc);
}

static bool target(const Call& call) {
  Card tc = call.eg.GetFirst();
  if (call.chkc) return call.chkc == tc && summoned(call, tc) && weak(tc) && tc.IsOnField();
  if (call.IsProbe()) {
    return call.ep != call.tp && summoned(call, tc) && weak(tc) && tc.IsOnField() &&
           tc.IsCanBeEffectTarget(call.e);
  }
  Duel::SetTargetCard(step::KeptEventCards(call, call.eg));
  Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = tc, .count = 1});
  return true;
}

static void activate(const Call& call) {
  Card tc = Duel::GetFirstTarget();
  if (tc && weak(tc) && tc.IsRelateToEffect(call.e)) Duel::Destroy(tc, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Effect normal = Activation(c, EVENT_SUMMON_SUCCESS)
                      .SetCategory(CATEGORY_DESTROY)
                      .SetProperty(EFFECT_FLAG_CARD_TARGET)
                      .SetTarget(target)
                      .SetOperation(activate)
                      .Register();
  step::KeepEventCardsFor(normal, [](Card, Player) { return true; });
  step::KeepEventCardsFor(normal.Clone().SetCode(EVENT_FLIP_SUMMON_SUCCESS).Register(),
                          [](Card, Player) { return true; });
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15083728
