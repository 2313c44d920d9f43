// If you control a Blackwing monster, you can Normal Summon this card without Tributing. When
// Normal Summoned: you can target 1 monster the opponent controls; change its battle position.
#include "families/blackwing.h"

namespace c11613567 {

constexpr Passcode id = 11613567;

static bool ntcon(Effect, Card c, int min_tributes) {
  Player tp = c.GetControler();
  return min_tributes == 0 && c.GetLevel() > 4 && step::HasRoom(tp) &&
         Duel::IsExistingMatchingCard(blackwing::Controlled(tp));
}

static bool postg(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsCanChangePosition);
  return step::TargetAndDeclare(call, CATEGORY_POSITION, HINTMSG_POSCHANGE, monsters);
}

static void posop(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) step::SwitchPosition(tc);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_SUMMON_PROC)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_UNCOPYABLE)
      .SetCondition(ntcon)
      .Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_POSITION)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(postg)
      .SetOperation(posop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_BLACKWING}};
}

}  // namespace c11613567
