// If this card is Normal or Special Summoned, and each time you Special Summon other monsters while
// it is on the field: face-up monsters your opponent controls lose 600 ATK and DEF.
#include "families/performapal.h"

namespace c15452043 {

constexpr Passcode id = 15452043;

static void operation(const Call& call) {
  for (Card m : Duel::GetMatchingGroup(Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup))) {
    step::Give(call.Handler(), m, EFFECT_UPDATE_ATTACK, -600);
    step::Give(call.Handler(), m, EFFECT_UPDATE_DEFENSE, -600);
  }
}

static bool others_summoned(const Call& call) {
  return !call.eg.IsContains(call.Handler()) &&
         call.eg.IsExists([tp = call.tp](Card c) { return c.IsSummonPlayer(tp); });
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetOperation(operation)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  ForcedTrigger(c, LOCATION_MZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCondition(others_summoned)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15452043
