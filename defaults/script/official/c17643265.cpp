// If this card is Normal Summoned: you can reduce the Level of each face-up Level 4 Fish monster
// you control by 1. This card can attack twice during each Battle Phase.
#include "card_script.h"

namespace c17643265 {

constexpr Passcode id = 17643265;

static Query level_four_fish(Player tp) {
  return Own(tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsRace(RACE_FISH) && c.GetLevel() == 4;
  });
}

static bool target(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(level_four_fish(call.tp));
}

static void operation(const Call& call) {
  for (Card fish : Duel::GetMatchingGroup(level_four_fish(call.tp))) {
    step::Give(call.Handler(), fish, EFFECT_UPDATE_LEVEL, -1, RESET_EVENT | RESETS_STANDARD,
               EFFECT_FLAG_CANNOT_DISABLE);
  }
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
  SingleEffect(c, EFFECT_EXTRA_ATTACK).SetValue(1).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17643265
