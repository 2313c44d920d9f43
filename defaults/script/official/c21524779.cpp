// Once per turn: Normal Summon 1 Level 4 LIGHT Thunder monster of another name from your hand, in
// addition to your Normal Summon.
#include "card_script.h"

namespace c21524779 {

constexpr Passcode id = 21524779;

static Query monsters(Player tp) {
  return Own(tp, LOCATION_HAND).Where([](Card c) {
    return c.IsRace(RACE_THUNDER) && c.IsAttribute(ATTRIBUTE_LIGHT) && c.GetLevel() == 4 &&
           c.GetCode() != id && c.IsSummonable();
  });
}

static bool target(const Call& call) {
  if (call.IsProbe())
    return step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(monsters(call.tp));
  Duel::SetOperationInfo(CATEGORY_SUMMON, {.count = 1});
  return true;
}

static void operation(const Call& call) { step::NormalSummonOne(call.tp, monsters(call.tp)); }

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SUMMON)
      .SetCountLimit(1)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21524779
