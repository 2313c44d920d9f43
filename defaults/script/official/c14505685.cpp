// If all monsters you control are Cyberse monsters (min. 1), you can Special Summon this card from
// your hand, once per turn this way. If this card is Normal Summoned: you can target 1 face-up
// monster you control that is not a Cyberse monster; it becomes a Cyberse monster until the end of
// this turn.
#include "card_script.h"

namespace c14505685 {

constexpr Passcode id = 14505685;

static bool cfilter(Card c) { return c.IsFacedown() || !c.IsRace(RACE_CYBERSE); }

static bool sprcon(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE) > 0 &&
         !Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where(cfilter));
}

static bool rcfilter(Card c) { return c.IsFaceup() && !c.IsRace(RACE_CYBERSE); }

static bool rctg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP,
                                Own(call.tp, LOCATION_MZONE).Where(rcfilter));
}

static void rcop(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) {
    step::Give(call.Handler(), tc, EFFECT_CHANGE_RACE, RACE_CYBERSE, RESETS_STANDARD_PHASE_END);
  }
}

static void initial_effect(Card c) {
  FreeProcedure(c, LOCATION_HAND, sprcon).SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH).Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(rctg)
      .SetOperation(rcop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14505685
