// During your Main Phase 1, your opponent cannot target Super Quant cards on the field with card
// effects. Once per turn (Quick Effect): you can target 1 Super Quant Xyz monster you control;
// attach 1 other face-up monster you control to it as material.
#include "families/super_quant.h"

namespace c1825445 {

constexpr Passcode id = 1825445;

static bool guarded(Effect e) {
  return Duel::IsTurnPlayer(e.GetHandlerPlayer()) && Duel::GetCurrentPhase() == PHASE_MAIN1;
}

static bool attachable(Card c) { return c.IsFaceup() && !c.IsType(TYPE_TOKEN); }

static bool mattg(const Call& call) {
  Query hosts = Own(call.tp, LOCATION_MZONE).Where([tp = call.tp](Card c) {
    return c.IsFaceup() && super_quant::Is(c) && c.IsType(TYPE_XYZ) &&
           Duel::IsExistingMatchingCard(Own(tp, LOCATION_MZONE).Where(attachable).Except(c));
  });
  if (call.IsProbe()) return step::CanTarget(call, hosts);
  step::Target(call.tp, HINTMSG_FACEUP, hosts);
  return true;
}

static void matop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Card tc = step::RelatedTarget(call);
  if (!tc || tc.IsImmuneToEffect(call.e)) return;
  Card material = step::SelectOne(call.tp, HINTMSG_XMATERIAL,
                                  Own(call.tp, LOCATION_MZONE).Where(attachable).Except(tc));
  if (material) Duel::Overlay(tc, material, true);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  FieldEffect(c, LOCATION_SZONE, EFFECT_CANNOT_BE_EFFECT_TARGET)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTargetRange(LOCATION_ONFIELD, LOCATION_ONFIELD)
      .SetTarget(aux::TargetBoolFunction(super_quant::Is))
      .SetValue(aux::tgoval)
      .SetCondition(guarded)
      .Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(mattg)
      .SetOperation(matop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SUPER_QUANT}};
}

}  // namespace c1825445
