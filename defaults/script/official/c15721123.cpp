// When your opponent Special Summons a monster from the Extra Deck: you can Special Summon this
// card from your hand. Then it is unaffected by monster effects that target it.
#include "card_script.h"

namespace c15721123 {

constexpr Passcode id = 15721123;

static bool spcon(const Call& call) {
  return call.eg.IsExists([&](Card c) {
    return c.IsSummonPlayer(call.Opponent()) && c.IsPreviousLocation(LOCATION_EXTRA);
  });
}

static bool immune(Effect e, Effect te) {
  if (!te.IsMonsterEffect()) return false;
  Card c = e.GetHandler();
  if (te.GetHandler().IsHasCardTarget(c)) return true;
  return te.IsHasType(EFFECT_TYPE_ACTIONS) && te.IsHasProperty(EFFECT_FLAG_CARD_TARGET) &&
         c.IsRelateToEffect(te);
}

static void spop(const Call& call) {
  if (!step::SummonSelf(call)) return;
  Card c = call.Handler();
  SingleEffect(c, EFFECT_IMMUNE_EFFECT)
      .WhileIn(LOCATION_MZONE)
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetValue(immune)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .Register();
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_HAND, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15721123
