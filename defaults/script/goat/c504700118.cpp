// Must first be Special Summoned from your hand by banishing 1 LIGHT and 1 DARK monster from your
// Graveyard. Once per turn: target 1 monster; banish it, and this card cannot attack this turn.
// When its attack destroys an opponent's monster, unless you used that effect this turn: it can
// attack once more in a row.
#include "families/goat_victors.h"

namespace c504700118 {

constexpr Passcode id = 504700118;

static bool is_light(Card c) { return c.IsAttribute(ATTRIBUTE_LIGHT); }
static bool is_dark(Card c) { return c.IsAttribute(ATTRIBUTE_DARK); }

static bool rmcost(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return c.GetAttackAnnouncedCount() == 0;
  c.RegisterEffect(SingleEffect(c, EFFECT_CANNOT_ATTACK)
                       .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_OATH)
                       .SetReset(RESETS_STANDARD_PHASE_END),
                   /*forced=*/true);
  c.RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END);
  return true;
}

static bool has_not_banished(const Call& call) { return !call.Handler().HasFlagEffect(id); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  goat_victors::BanishPairProcedure(c, ATTRIBUTE_LIGHT | ATTRIBUTE_DARK,
                                    price::OneOfEach(is_light, is_dark))
      .SetDescription(aux::Stringid(id, 0))
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1)
      .SetCost(rmcost)
      .Does(action::BanishTarget(Anyones(LOCATION_MZONE)))
      .Register();

  goat_victors::ChainAttackTrigger(c, has_not_banished)
      .SetDescription(aux::Stringid(id, 2))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700118
