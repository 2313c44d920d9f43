// Activate only if you control no monster in your Main Monster Zones. Target 1 face-up monster on
// the field; until the end of this turn it is unaffected by other cards' effects, and, if you have
// 3 or more Spells in your Graveyard, it also cannot be destroyed by battle.
#include "families/sky_striker.h"

namespace c25733157 {

constexpr Passcode id = 25733157;

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP,
                                Both(LOCATION_MZONE).Where(&Card::IsFaceup));
}

static bool others(Effect e, Effect other) { return other.GetOwner() != e.GetHandler(); }

// The protection from battle is given first: once the monster is unaffected by this card's
// effects, nothing more of this card could reach it.
static void activate(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  if (sky_striker::HasThreeSpellsInGraveyard(call.tp)) {
    SingleEffect(call.Handler(), EFFECT_INDESTRUCTABLE_BATTLE)
        .SetDescription(aux::SystemString(3000))
        .SetProperty(EFFECT_FLAG_CLIENT_HINT)
        .SetValue(1)
        .SetReset(RESETS_STANDARD_PHASE_END)
        .RegisterOn(tc);
  }
  SingleEffect(call.Handler(), EFFECT_IMMUNE_EFFECT)
      .SetDescription(aux::SystemString(3100))
      .SetProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetValue(others)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .RegisterOn(tc);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_BATTLE_START | TIMING_END_PHASE)
      .SetCondition(sky_striker::MainZonesEmpty)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25733157
