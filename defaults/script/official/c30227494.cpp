// If you control a face-up Level 3 monster of another name, you can Special Summon this card from
// your hand in Defense Position, once per turn this way. A Synchro Monster that used it as material
// gains 600 ATK.
#include "card_script.h"

namespace c30227494 {

constexpr Passcode id = 30227494;

static bool spfilter(Card c) { return c.IsFaceup() && c.IsLevel(3) && !c.IsCode(id); }

static bool atkcon(const Call& call) { return call.r == REASON_SYNCHRO; }

static void atkop(const Call& call) {
  Card c = call.Handler();
  step::Give(c, c.GetReasonCard(), EFFECT_UPDATE_ATTACK, 600);
}

static void initial_effect(Card c) {
  FreeProcedure(c, LOCATION_HAND, when::Exists(Yours(LOCATION_MZONE, spfilter)))
      .AddProperty(EFFECT_FLAG_SPSUM_PARAM)
      .SetTargetRange(POS_FACEUP_DEFENSE, Side::You)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .Register();

  Watcher(c, EVENT_BE_MATERIAL)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetCondition(atkcon)
      .SetOperation(atkop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c30227494
