// Roll a die: the opponent's monsters lose 100 times the result in ATK and DEF until the end of the
// turn.
#include "card_script.h"
#include "families/statistic_changes.h"

namespace c126218 {

constexpr Passcode id = 126218;

static Query victims(Player tp) { return Opposing(tp, LOCATION_MZONE).Where(&Card::IsFaceup); }

static bool target(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(victims(call.tp));
}

static void activate(const Call& call) {
  Group monsters = Duel::GetMatchingGroup(victims(call.tp));
  if (monsters.empty()) return;
  int loss = Duel::TossDice(call.tp, 1)[0] * 100;
  for (Card monster : monsters) {
    statistic_changes::Change(call, monster, EFFECT_UPDATE_ATTACK, -loss);
    statistic_changes::Change(call, monster, EFFECT_UPDATE_DEFENSE, -loss);
  }
}

static void initial_effect(Card c) {
  statistic_changes::CombatActivation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_DEFCHANGE)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .roll_dice = true}; }

}  // namespace c126218
