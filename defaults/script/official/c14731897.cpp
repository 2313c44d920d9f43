// Target a face-up monster you control: until the end of the turn, its DEF becomes the total
// original DEF of the face-up monsters you control.
#include "card_script.h"
#include "families/statistic_changes.h"

namespace c14731897 {

constexpr Passcode id = 14731897;

static Query faceup_monsters(Player tp) { return Own(tp, LOCATION_MZONE).Where(&Card::IsFaceup); }

static bool target(const Call& call) {
  Query defenders = faceup_monsters(call.tp).Where([](Card c) { return c.IsDefenseAbove(0); });
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP, defenders);
}

static void activate(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  Group monsters = Duel::GetMatchingGroup(faceup_monsters(call.tp));
  int total = monsters.GetSum([](Card c) { return std::max(c.GetBaseDefense(), 0); });
  statistic_changes::Change(call, tc, EFFECT_SET_DEFENSE, total);
}

static void initial_effect(Card c) {
  statistic_changes::CombatActivation(c)
      .SetCategory(CATEGORY_DEFCHANGE)
      .AddProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14731897
