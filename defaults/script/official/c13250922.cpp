// Cannot be Normal Summoned or Set. Must be Special Summoned from your hand by sending 2 Spells or
// Traps you control to the Graveyard. Once per turn: target 1 Spell or Trap the opponent controls;
// destroy it. This card cannot attack in the turn you use this effect.
#include "card_script.h"

namespace c13250922 {

constexpr Passcode id = 13250922;

static bool descost(const Call& call) {
  if (call.IsProbe()) return call.Handler().GetAttackAnnouncedCount() == 0;
  SingleEffect(call.Handler(), EFFECT_CANNOT_ATTACK)
      .SetDescription(aux::SystemString(3206))
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_OATH | EFFECT_FLAG_CLIENT_HINT)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .Register();
  return true;
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  c.AddCannotBeSpecialSummoned();

  Price two = price::ToGrave(Yours(LOCATION_ONFIELD, &Card::IsSpellTrap), {.min = 2});
  PaidProcedure(c, LOCATION_HAND, two.If(when::HasRoom)).Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCost(descost)
      .Does(action::DestroyTarget(Theirs(LOCATION_ONFIELD, &Card::IsSpellTrap)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13250922
