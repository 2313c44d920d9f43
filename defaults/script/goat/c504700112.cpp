// Target 1 face-up monster: it gains 100 ATK for each monster in your Graveyard until the end of
// the turn.
#include "families/goat_statistics.h"

namespace c504700112 {

constexpr Passcode id = 504700112;

static void activate(const Call& call) {
  int monsters = Duel::GetMatchingGroupCount(Own(call.tp, LOCATION_GRAVE).Where(&Card::IsMonster));
  goat_statistics::ChangeTarget(call, EFFECT_UPDATE_ATTACK, 100 * monsters);
}

static void initial_effect(Card c) {
  goat::CombatActivation(c)
      .SetCategory(CATEGORY_ATKCHANGE)
      .AddProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(goat_statistics::TargetFaceup(Anyones(LOCATION_MZONE)))
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700112
