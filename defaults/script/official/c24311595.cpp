// If a Roid monster you control is destroyed by battle and sent to the Graveyard: you can return it
// to the hand.
#include "families/roid.h"

namespace c24311595 {

constexpr Passcode id = 24311595;

// The Roids destroyed by battle are kept as they reach the Graveyard: one that has moved on since
// is not asked again how it left.
static bool thcon(const Call& call) {
  return step::KeepEventCards(call, [tp = call.tp](Card c) {
    return c.IsLocation(LOCATION_GRAVE) && c.IsReason(REASON_BATTLE) && c.IsPreviousControler(tp) &&
           roid::Is(c);
  });
}

// The first of them that qualifies is returned; the player does not choose. The probe keeps it as
// the effect's label object, and the activation makes that card the link's target.
static bool thtg(const Call& call) {
  if (call.IsProbe()) {
    Card first = step::KeptEventCards(call, call.eg).Filter(&Card::IsAbleToHand).GetFirst();
    step::Keep(call.e, first);
    return static_cast<bool>(first);
  }
  Card first = step::StillKept(call.e);
  Duel::SetTargetCard(first);
  Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(first));
  return true;
}

static void thop(const Call& call) {
  Card tc = Duel::GetFirstTarget();
  if (step::RelatedSelf(call) && tc && tc.IsRelateToEffect(call.e)) {
    Duel::SendtoHand(tc, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_MZONE, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ROID}}; }

}  // namespace c24311595
