// When you Normal Summon an Alien monster: you can Special Summon this card from your hand. If
// Special Summoned this way: place 2 A-Counters on the face-up monsters your opponent controls, in
// any way.
#include "families/alien.h"

namespace c15475415 {

constexpr Passcode id = 15475415;
constexpr SummonOptions kOwnSummon = {.type = static_cast<SummonType>(1)};

static bool spcon(const Call& call) {
  Card summoned = call.eg.GetFirst();
  return summoned.IsSummonPlayer(call.tp) && alien::IsMember(summoned);
}

static bool ctcon(const Call& call) {
  return call.Handler().GetSummonType() == SUMMON_TYPE_SPECIAL + 1;
}

static void ctop(const Call& call) {
  Group monsters = Duel::GetMatchingGroup(Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup));
  if (monsters.empty()) return;
  if (monsters.size() == 1) {
    monsters.GetFirst().AddCounter(COUNTER_A, 2);
    return;
  }
  for (int i = 0; i < 2; ++i) {
    step::SelectOne(call.tp, HINTMSG_COUNTER, monsters).AddCounter(COUNTER_A, 1);
  }
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_HAND, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(spcon)
      .Does(action::SummonSelf(kOwnSummon))
      .Register();

  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_COUNTER)
      .SetCondition(ctcon)
      .SetOperation(ctop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_ALIEN},
          .counter_place_list = {COUNTER_A}};
}

}  // namespace c15475415
