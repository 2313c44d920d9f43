// When a card or effect is activated that targets exactly 1 other face-up Six Samurai monster you
// control: you can make this card the new target.
#include "families/six_samurai.h"

namespace c1498130 {

constexpr Passcode id = 1498130;

static bool condition(const Call& call) {
  if (!call.re.IsHasProperty(EFFECT_FLAG_CARD_TARGET)) return false;
  Group targets = Duel::GetChainInfo(call.ev).target_cards;
  if (targets.size() != 1) return false;
  Card c = call.Handler();
  Card tc = targets.GetFirst();
  return tc != c && tc.IsControler(call.tp) && tc.IsFaceup() && tc.IsLocation(LOCATION_MZONE) &&
         six_samurai::Is(tc) && Duel::CheckChainTarget(call.ev, c);
}

static void operation(const Call& call) {
  if (Card c = step::FaceupSelf(call)) Duel::ChangeTargetCard(call.ev, Group().AddCard(c));
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(condition)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SIX_SAMURAI}};
}

}  // namespace c1498130
