// Target 1 face-up Aesir monster you control: until the End Phase, negate its effects, and it is
// unaffected by other Spell and Trap effects.
#include "card_script.h"

namespace c28643791 {

// The activation targets one Aesir monster, then puts two effects on it at resolution: a negation
// of its own effects and an immunity that lets this card's effects through.
constexpr Passcode id = 28643791;

static Query aesir(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where(aux::FaceupFilter([](Card c) {
    return c.IsSetCard(SET_AESIR);
  }));
}

static bool target(const Call& call) {
  // With chkc set, this call judges a card already proposed as the target, so it must return
  // before the prompt below.
  if (call.chkc || call.IsProbe()) return step::CanTarget(call, aesir(call));
  step::Target(call.tp, HINTMSG_FACEUP, aesir(call));
  return true;
}

// Ownership is compared so that this card's own negation still applies to the monster; a second
// copy is another owner and is shut out.
static bool immune(Effect e, Effect other) {
  return other.IsSpellTrapEffect() && other.GetOwner() != e.GetOwner();
}

static void activate(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  Card c = call.Handler();
  step::NegateMonster(c, tc, RESETS_STANDARD_PHASE_END);
  SingleEffect(c, EFFECT_IMMUNE_EFFECT)
      .AddProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetDescription(aux::SystemString(3104))
      .SetValue(immune)
      .SetReset(RESETS_STANDARD_DISABLE_PHASE_END)
      .RegisterOn(tc);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_AESIR}}; }

}  // namespace c28643791
