// It cannot be destroyed by battle. When a card on the field is destroyed by battle or by a card
// effect: return this card to its owner's hand.
#include "card_script.h"

namespace c27416701 {

constexpr Passcode id = 27416701;

static bool thcon(const Call& call) {
  return call.eg.IsExists([](Card c) {
    return c.IsPreviousLocation(LOCATION_ONFIELD) && c.IsReason(REASON_BATTLE | REASON_EFFECT);
  });
}

static bool thtg(const Call& call) {
  return call.IsProbe() || step::DeclareSelf(call, CATEGORY_TOHAND, PLAYER_0);
}

static void thop(const Call& call) {
  if (Card c = step::FaceupSelf(call)) Duel::SendtoHand(c, REASON_EFFECT);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE).SetValue(1).Register();

  ForcedTrigger(c, LOCATION_MZONE, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27416701
