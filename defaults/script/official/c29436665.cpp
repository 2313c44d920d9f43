// Cannot be Special Summoned, except from your hand by Tributing 1 card with the passcode of the
// Dark Magician. Each time the activation of a Normal Spell Card resolves while this card is in
// the Monster Zone: inflict 1000 damage to your opponent.
#include "card_script.h"

namespace c29436665 {

constexpr Passcode id = 29436665;

static bool damcon(const Call& call) {
  return call.re.GetActiveType() == TYPE_SPELL && call.re.IsHasType(EFFECT_TYPE_ACTIVATE) &&
         call.Handler().HasFlagEffect(1);
}

static void damop(const Call& call) { Duel::Damage(call.Opponent(), 1000, REASON_EFFECT); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();

  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(aux::FALSE)
      .Register();

  PaidProcedure(c, LOCATION_HAND,
                price::Tribute([](Card m) { return m.IsCode(CARD_DARK_MAGICIAN); }))
      .Register();

  Watcher(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetOperation(aux::chainreg)
      .Register();

  Watcher(c, LOCATION_MZONE, EVENT_CHAIN_SOLVED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DAMAGE)
      .SetCondition(damcon)
      .SetOperation(damop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_DARK_MAGICIAN}};
}

}  // namespace c29436665
