// If there is a Spell or Trap in your Graveyard, this card cannot be Normal or Flip Summoned. When
// you take battle damage, if there are no Spells or Traps in your Graveyard: you can Special Summon
// this card from your hand; it cannot be destroyed by battle or card effects this turn.
#include "families/superheavy_samurai.h"

namespace c15495787 {

constexpr Passcode id = 15495787;
constexpr StringId kIndestructibleText = aux::SystemString(3008);

static bool grave_not_clear(Effect e) {
  return !superheavy_samurai::GraveIsClear(e.GetHandlerPlayer());
}

static bool spcon(const Call& call) {
  return call.ep == call.tp && superheavy_samurai::GraveIsClear(call.tp);
}

static bool sptg(const Call& call) {
  if (!superheavy_samurai::GraveIsClear(call.tp)) return false;
  if (call.IsProbe()) return step::CanSummonSelf(call);
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void spop(const Call& call) {
  if (!step::SummonSelf(call)) return;
  step::MakeIndestructible(call.Handler(), call.Handler(), kIndestructibleText);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_CANNOT_SUMMON)
      .SetCondition(grave_not_clear)
      .RegisterWithClones({EFFECT_CANNOT_FLIP_SUMMON});

  OptionalTrigger(c, LOCATION_HAND, EVENT_BATTLE_DAMAGE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15495787
