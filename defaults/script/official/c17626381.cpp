// Once per turn, when a monster you control is destroyed by battle or by a card effect: draw 1
// card.
#include "card_script.h"

namespace c17626381 {

constexpr Passcode id = 17626381;

static bool drcon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return c.IsReason(REASON_BATTLE | REASON_EFFECT) && c.IsPreviousLocation(LOCATION_MZONE) &&
           c.IsPreviousControler(tp);
  });
}

static bool drtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsPlayerCanDraw(call.tp, 1);
  return step::AimAtPlayer(CATEGORY_DRAW, call.tp, 1);
}

static void drop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  step::DrawTargetPlayer();
}

static void initial_effect(Card c) {
  Activation(c).Register();
  ForcedTrigger(c, LOCATION_SZONE, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DRAW)
      .SetCountLimit(1)
      .SetCondition(drcon)
      .SetTarget(drtg)
      .SetOperation(drop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17626381
