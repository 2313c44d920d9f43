// If sent to the Graveyard as Synchro Material: target 1 face-up monster the opponent controls; it
// loses 500 ATK.
#include "card_script.h"
#include "families/material_rules.h"

namespace c11287364 {

constexpr Passcode id = 11287364;

static bool condition(const Call& call) {
  // EVENT_BE_MATERIAL is raised for other kinds of material use too, so the reason passed here
  // narrows the trigger to Synchro Summons.
  return material_rules::SentToGraveFor(call, REASON_SYNCHRO);
}

static bool target(const Call& call) {
  return step::TargetIfAny(call, CATEGORY_ATKCHANGE, HINTMSG_FACEUP,
                           Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup));
}

static void operation(const Call& call) {
  // The target is looked up again at resolution, and an empty result ends the effect without a
  // change. The update is relative: 1800 ATK becomes 1300. No reset is passed, so how long the
  // loss lasts rests on the default of step::Give.
  if (Card tc = step::FaceupTarget(call))
    step::Give(call.Handler(), tc, EFFECT_UPDATE_ATTACK, -500);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_BE_MATERIAL)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11287364
