// After damage calculation, if this card battled an Effect Monster while you control another
// face-up WATER monster: negate that monster's effects. If this card would be destroyed, you can
// destroy 1 face-up Level 3 or lower WATER monster you control instead.
#include "card_script.h"
#include "families/battle_endings.h"

namespace c20470500 {

constexpr Passcode id = 20470500;
static bool water(Card c) { return c.IsAttribute(ATTRIBUTE_WATER); }

static bool condition(const Call& call) {
  Card c = call.Handler();
  Card opponent = c.GetBattleTarget();
  return opponent && opponent.IsType(TYPE_EFFECT) &&
         Duel::IsExistingMatchingCard(
             Own(call.tp, LOCATION_MZONE).Except(c).Where(aux::FaceupFilter(water)));
}

static void operation(const Call& call) {
  Card c = call.Handler();
  // Once this card has left its battle, it battled nothing, whatever the records still name.
  if (!c.IsRelateToBattle()) return;
  Card opponent = c.GetBattleTarget();
  if (!opponent || !opponent.IsFaceup()) return;
  // It is negated wherever it went, but one that came back to the field is another monster.
  if (opponent.IsOnField() && !opponent.IsRelateToBattle()) return;
  step::NegateMonster(c, opponent, battle_endings::kNegatedUntilMoved);
}

static Query substitutes(const Call& call) {
  Effect e = call.e;
  return Own(call.tp, LOCATION_MZONE).Except(call.Handler()).Where([e](Card c) {
    return c.IsFaceup() && water(c) && c.IsLevelBelow(3) && c.IsDestructable(e) &&
           !c.IsStatus(STATUS_DESTROY_CONFIRMED);
  });
}

static bool reptg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    return !c.IsReason(REASON_REPLACE) && Duel::IsExistingMatchingCard(substitutes(call));
  }
  return step::PickSubstitute(call, substitutes(call));
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_BATTLED)
      .SetDescription(aux::Stringid(id, 0))
      .SetRange(LOCATION_MZONE)
      .SetCondition(condition)
      .SetOperation(operation)
      .Register();

  Watcher(c, EFFECT_DESTROY_REPLACE)
      .WhileIn(LOCATION_MZONE)
      .SetTarget(reptg)
      .SetOperation(step::DestroySubstitute)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20470500
