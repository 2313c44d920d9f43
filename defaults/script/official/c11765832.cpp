// 2 monsters with the same Type and Attribute but different names. It inflicts double battle damage
// on the opponent. Once per turn, if it is sent to the Graveyard: you can draw 1 card.
#include "card_script.h"

namespace c11765832 {

constexpr Passcode id = 11765832;

static bool matfilter(Card c, const AsMaterial& as, const Group& chosen) {
  Group others = chosen - c;
  auto same_attribute = [&](Card other) { return other.IsAttribute(c.GetAttribute(as), as); };
  auto same_race = [&](Card other) { return other.IsRace(c.GetRace(as), as); };
  auto same_name = [&](Card other) {
    return other.IsSummonCode(c.GetCodes(as), as) && !other.IsHasEffect(kMayRepeatName);
  };
  return others.empty() || (others.IsExists(same_attribute) && others.IsExists(same_race) &&
                            !others.IsExists(same_name));
}

static bool drtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsPlayerCanDraw(call.tp, 1);
  return step::AimAtPlayer(CATEGORY_DRAW, call.tp, 1);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixN(c, matfilter, 2);

  SingleEffect(c, EFFECT_CHANGE_BATTLE_DAMAGE)
      .SetValue(aux::ChangeBattleDamage(Side::Opponent, DOUBLE_DAMAGE))
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetTarget(drtg)
      .SetOperation(step::DrawTargetPlayer)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11765832
