// The Beasts you control gain 200 ATK for each of them, until the end of the turn.
#include "card_script.h"
#include "families/statistic_changes.h"

namespace c1689516 {

constexpr Passcode id = 1689516;

static Query beasts(Player tp) {
  return Own(tp, LOCATION_MZONE).Where([](Card c) { return c.IsFaceup() && c.IsRace(RACE_BEAST); });
}

static bool target(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(beasts(call.tp));
}

static void activate(const Call& call) {
  Group pack = Duel::GetMatchingGroup(beasts(call.tp));
  for (Card beast : pack) {
    statistic_changes::Change(call, beast, EFFECT_UPDATE_ATTACK, pack.size() * 200);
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

}  // namespace c1689516
