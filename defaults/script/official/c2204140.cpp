// Target 1 Zombie in your Graveyard and 1 monster in the opponent's: Special Summon the first, and
// banish the second.
#include "card_script.h"

namespace c2204140 {

// Both targets are chosen at activation and declared under different categories, which is how the
// resolution tells them apart.
constexpr Passcode id = 2204140;

static bool spfilter(Card c) { return c.IsRace(RACE_ZOMBIE); }
static bool rmfilter(Card c) { return c.IsMonster() && c.IsAbleToRemove() && aux::SpElimFilter(c); }

static bool target(const Call& call) {
  // Refuses any check of a single replacement target, as the two targets follow different filters.
  if (call.chkc) return false;
  if (call.IsProbe() && !step::HasRoom(call.tp)) return false;
  Query opposing = Opposing(call.tp, LOCATION_MZONE | LOCATION_GRAVE).Where(rmfilter);
  // The Zombie is chosen first; && skips the second choice if the first fails.
  return step::TargetToSummon(call, Own(call.tp, LOCATION_GRAVE).Where(spfilter)) &&
         step::TargetAndDeclare(call, CATEGORY_REMOVE, HINTMSG_REMOVE, opposing);
}

static void activate(const Call& call) {
  Card zombie = step::DeclaredTarget(call, CATEGORY_SPECIAL_SUMMON);
  // Race is tested again at resolution, and the banishing below does not depend on this summon.
  if (zombie && spfilter(zombie)) Duel::SpecialSummon(zombie, call.tp);
  Duel::Remove(step::DeclaredTarget(call, CATEGORY_REMOVE), POS_FACEUP, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2204140
