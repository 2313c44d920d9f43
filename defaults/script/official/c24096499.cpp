// Once per turn by name: discard 1 card, then target 1 Level 2 or lower Beast of another name in
// your Graveyard; Special Summon it in Attack Position or face-down Defense Position.
#include "card_script.h"

namespace c24096499 {

constexpr Passcode id = 24096499;
constexpr SummonOptions kAttackOrSet = {.position = POS_FACEUP_ATTACK | POS_FACEDOWN_DEFENSE};

static bool spfilter(Card c) { return c.IsLevelBelow(2) && c.IsRace(RACE_BEAST) && !c.IsCode(id); }

static void spop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && step::HasRoom(call.tp)) Duel::SpecialSummon(tc, call.tp, kAttackOrSet);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(Cost::Discard())
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE, spfilter), kAttackOrSet))
      .AddCategory(CATEGORY_SET)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c24096499
