// Each time a Cloudian card's effect destroys a card your opponent controlled: inflict 500 damage
// to your opponent.
#include "card_script.h"
#include "families/cloudian.h"

namespace c18158397 {

// A single activation puts the card in play, and a forced trigger then watches cards going to the
// Graveyard. Condition filters the event, target declares the player and the 500 damage, and
// operation deals it.
constexpr Passcode id = 18158397;

static bool condition(const Call& call) {
  // Both bits must be present: destruction by battle lacks REASON_EFFECT and stops here.
  if ((call.r & (REASON_DESTROY | REASON_EFFECT)) != (REASON_DESTROY | REASON_EFFECT)) return false;
  if (!call.re || !cloudian::IsCloudian(call.re.GetHandler())) return false;
  Player opp = call.Opponent();
  // One matching card is enough and the amount is fixed, so three cards destroyed in one event
  // still cost 500, not 1500.
  return call.eg.IsExists(
      [opp](Card c) { return c.IsControler(opp) && c.IsPreviousControler(opp); });
}

static bool target(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsRelateToEffect(call.e);
  return step::AimAtPlayer(CATEGORY_DAMAGE, call.Opponent(), 500);
}

static void operation(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  step::DamageTargetPlayer();
}

static void initial_effect(Card c) {
  Activation(c).Register();

  ForcedTrigger(c, LOCATION_SZONE, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DAMAGE)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_CLOUDIAN}};
}

}  // namespace c18158397
