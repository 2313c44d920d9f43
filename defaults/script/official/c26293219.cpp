// If this card is Special Summoned from the hand: inflict 1000 damage to your opponent. You can
// banish this card to target 1 face-up banished card named in its text; return it to the
// Graveyard.
#include "card_script.h"

namespace c26293219 {

constexpr Passcode id = 26293219;
constexpr Passcode kNamed = 99899504;

static bool damcon(const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_HAND); }

static bool damtg(const Call& call) {
  return call.IsProbe() || step::AimAtPlayer(CATEGORY_DAMAGE, call.Opponent(), 1000);
}

static bool tgtg(const Call& call) {
  Query named =
      Both(LOCATION_REMOVED).Where([](Card c) { return c.IsFaceup() && c.IsCode(kNamed); });
  return step::TargetAndDeclare(call, CATEGORY_TOGRAVE, HINTMSG_TOGRAVE, named);
}

static void tgop(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) Duel::SendtoGrave(tc, REASON_EFFECT | REASON_RETURN);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DAMAGE)
      .SetCondition(damcon)
      .SetTarget(damtg)
      .SetOperation(step::DamageTargetPlayer)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(Cost::SelfBanish)
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kNamed}}; }

}  // namespace c26293219
