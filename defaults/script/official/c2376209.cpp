// Target 1 face-up monster on the field: it gains 500 ATK and DEF until the end of this turn. If a
// Trap Card is activated: you can Special Summon this card from your Graveyard as a Normal Monster
// (Aqua, WATER, Level 2, ATK 1200, DEF 0), unaffected by monster effects; banish it when it leaves
// the field.
#include "families/paleozoic.h"

namespace c2376209 {

constexpr Passcode id = 2376209;

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP,
                                Both(LOCATION_MZONE).Where(&Card::IsFaceup));
}

static void activate(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  Card c = call.Handler();
  step::Give(c, tc, EFFECT_UPDATE_ATTACK, 500, RESETS_STANDARD_PHASE_END);
  step::Give(c, tc, EFFECT_UPDATE_DEFENSE, 500, RESETS_STANDARD_PHASE_END);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_DEFCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_NONE, TIMING_BATTLE_PHASE | TIMING_DAMAGE_STEP)
      .SetCondition(aux::StatChangeDamageStepCondition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
  paleozoic::AddSelfSummon(c, aux::Stringid(id, 0));
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2376209
