// (Quick Effect): you can Tribute 2 monsters, then target 1 Normal Trap in your Graveyard or among
// your banished cards; Set it, but place it on the bottom of the Deck when it leaves the field. You
// can use this effect of this card's name only once per turn.
#include "card_script.h"

namespace c25643346 {

constexpr Passcode id = 25643346;

static bool settg(const Call& call) {
  Query traps = Own(call.tp, LOCATION_GRAVE | LOCATION_REMOVED).Where([](Card c) {
    return c.IsNormalTrap() && (c.IsFaceup() || c.IsLocation(LOCATION_GRAVE)) && c.IsSSetable();
  });
  return step::TargetAndDeclare(call, CATEGORY_LEAVE_GRAVE, HINTMSG_SET, traps);
}

static void setop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || !tc.IsSSetable() || Duel::SSet(call.tp, tc) == 0) return;
  tc.RegisterEffect(SingleEffect(call.Handler(), EFFECT_LEAVE_FIELD_REDIRECT)
                        .SetDescription(aux::SystemString(3301))
                        .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
                        .SetValue(LOCATION_DECKBOT)
                        .SetReset(RESET_EVENT | RESETS_REDIRECT),
                    true);
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCountLimit(1, id)
      .SetCost(Cost::Tribute(2))
      .SetTarget(settg)
      .SetOperation(setop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25643346
