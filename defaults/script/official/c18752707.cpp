// If you control no more monsters than the opponent: until the end of the turn, each face-up
// monster gains 100 ATK for each Level of the face-up monsters on its side of the field.
#include "card_script.h"
#include "families/statistic_changes.h"

namespace c18752707 {

constexpr Passcode id = 18752707;

static bool condition(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE) <=
         Duel::GetFieldGroupCount(call.Opponent(), LOCATION_MZONE);
}

static bool target(const Call& call) {
  return !call.IsProbe() ||
         Duel::IsExistingMatchingCard(Both(LOCATION_MZONE).Where(&Card::IsFaceup));
}

static void activate(const Call& call) {
  for (Player player : {call.tp, call.Opponent()}) {
    Group side = Duel::GetMatchingGroup(Own(player, LOCATION_MZONE).Where(&Card::IsFaceup));
    int gain = side.GetSum(&Card::GetLevel) * 100;
    for (Card monster : side) statistic_changes::Change(call, monster, EFFECT_UPDATE_ATTACK, gain);
  }
}

static void initial_effect(Card c) {
  Activation(c).SetCondition(condition).SetTarget(target).SetOperation(activate).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18752707
