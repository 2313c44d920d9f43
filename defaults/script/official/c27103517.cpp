// If you have 5 or more cards in your hand, you can Normal Summon this card without Tributing. Once
// per turn by name, when destroyed by battle and sent to the Graveyard: Special Summon it in
// Defense Position, as a Tuner.
#include "card_script.h"

namespace c27103517 {

constexpr Passcode id = 27103517;
constexpr SummonOptions kInDefense = {.position = POS_FACEUP_DEFENSE};

static bool spcon(Effect e) { return e.GetHandler().IsLocation(LOCATION_GRAVE); }

static void spop(const Call& call) {
  if (!step::SummonSelfWith(call, kInDefense)) return;
  Card c = call.Handler();
  step::Give(c, c, EFFECT_ADD_TYPE, TYPE_TUNER, RESET_EVENT | RESETS_STANDARD,
             EFFECT_FLAG_CANNOT_DISABLE);
}

static void initial_effect(Card c) {
  NoTributeProcedure(c, when::Exists(Yours(LOCATION_HAND), 5))
      .SetDescription(aux::Stringid(id, 0))
      .Register();

  OptionalTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Does(action::SummonSelf(kInDefense))
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27103517
