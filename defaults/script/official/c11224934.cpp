// Each monster you control gains 300 ATK for each of its materials, until the end of the turn.
#include "card_script.h"
#include "families/statistic_changes.h"

namespace c11224934 {

constexpr Passcode id = 11224934;

static Query holders(Player tp) {
  return Own(tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.GetOverlayCount() > 0;
  });
}

static bool target(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(holders(call.tp));
}

static void activate(const Call& call) {
  for (Card monster : Duel::GetMatchingGroup(holders(call.tp))) {
    statistic_changes::Change(call, monster, EFFECT_UPDATE_ATTACK, monster.GetOverlayCount() * 300);
  }
}

static void initial_effect(Card c) {
  statistic_changes::CombatActivation(c)
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11224934
