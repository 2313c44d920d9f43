// Target 1 Dragon you control with 2500 or less ATK and DEF: neither player can Special Summon
// monsters whose ATK is no higher than its original ATK. When it leaves the field, destroy this
// card.
#include "card_script.h"
#include "families/bound_cards.h"

namespace c16278116 {

constexpr Passcode id = 16278116;

static bool filter(Card c) {
  return c.IsFaceup() && c.IsRace(RACE_DRAGON) && c.IsAttackBelow(2500) && c.IsDefenseBelow(2500);
}

static bool splimit(Effect e, Card summoned) {
  Card dragon = bound_cards::Bound(e);
  return dragon && summoned.IsAttackBelow(dragon.GetBaseAttack());
}

static void initial_effect(Card c) {
  aux::AddPersistentProcedure(c, {.side = Side::You, .filter = filter})
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER);

  PlayerEffect(c, LOCATION_SZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::Both)
      .SetTarget(splimit)
      .Register();

  bound_cards::DestroyWhenBoundCardLeaves(c, {.unless_doomed = true});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16278116
