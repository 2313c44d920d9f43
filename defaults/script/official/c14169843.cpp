// If you have more Life Points than your opponent: Special Summon this card from your hand. Once
// per turn, when you gain Life Points: target 1 face-up non-Tuner Plant on the field; it becomes a
// Tuner until the end of this turn. If this card is sent to the Graveyard: gain 500 Life Points.
// Each effect once per turn.
#include "card_script.h"
#include "families/aroma.h"

namespace c14169843 {

constexpr Passcode id = 14169843;

static bool spcon(Effect e) { return aroma::Leads(e.GetHandlerPlayer()); }

static bool gained(const Call& call) { return call.ep == call.tp; }

static bool non_tuner_plant(Card c) {
  return c.IsFaceup() && aroma::IsPlant(c) && !c.IsType(TYPE_TUNER);
}

static bool tunertg(const Call& call) {
  return step::TargetIfAny(call, CATEGORY_NONE, HINTMSG_SELF,
                           Both(LOCATION_MZONE).Where(non_tuner_plant));
}

static void tunerop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (tc) step::Give(call.Handler(), tc, EFFECT_ADD_TYPE, TYPE_TUNER, RESETS_STANDARD_PHASE_END);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .Register();

  ForcedTrigger(c, LOCATION_MZONE, EVENT_RECOVER)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCondition(gained)
      .SetTarget(tunertg)
      .SetOperation(tunerop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 2))
      .Does(action::Recover(500))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 2})
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14169843
