// Equip only to a "Gladiator" monster. It gains 300 ATK. If this card is sent to the Graveyard
// because the equipped monster was returned to the Deck: return this card to your hand.
#include "families/gladiator.h"

namespace c25407406 {

constexpr Passcode id = 25407406;

static bool eqfilter(Card c) { return c.IsSetCard(SET_GLADIATOR); }

static bool thcon(const Call& call) {
  Card c = call.Handler();
  Card monster = c.GetPreviousEquipTarget();
  return c.IsReason(REASON_LOST_TARGET) && monster &&
         monster.IsLocation(LOCATION_DECK | LOCATION_EXTRA);
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsAbleToHand();
  return step::Declare(call, CATEGORY_TOHAND, TheCards(call.Handler()));
}

static void thop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  step::AddToHand(call.tp, c);
}

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c, eqfilter);

  EquipEffect(c, EFFECT_UPDATE_ATTACK).SetValue(300).Register();

  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GLADIATOR}};
}

}  // namespace c25407406
