// What the Xyz Monsters that gather or count their materials share.
#pragma once

#include "card_script.h"

namespace xyz_materials {

// The condition of a lasting effect: its card holds that many materials, or more.
inline Callback HoldsAtLeast(int count) {
  return [count](Effect e) { return e.GetHandler().GetOverlayCount() >= count; };
}

// A value: that much for each material of the effect's card.
inline Callback PerMaterial(int amount) {
  return [amount](Effect e) { return amount * e.GetHandler().GetOverlayCount(); };
}

// The cards that the effect could attach to its own card.
inline Filter Attachable(const Call& call) {
  return [xyz = call.Handler(), tp = call.tp](Card c) {
    return c.IsCanBeXyzMaterial(xyz, tp, REASON_EFFECT);
  };
}

// An operation: attaches the target, if it and the card are still related and it can be attached.
inline void AttachTarget(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && step::RelatedSelf(call) && Attachable(call)(tc)) Duel::Overlay(call.Handler(), tc);
}

// The target of an EFFECT_DESTROY_REPLACE that is paid with materials: the probe, or the question.
inline bool OfferMaterialsInstead(const Call& call) {
  constexpr StringId kUseInstead = aux::SystemString(96);
  Card c = call.Handler();
  if (!call.IsProbe()) return Duel::SelectEffectYesNo(call.tp, c, kUseInstead);
  return !c.IsReason(REASON_REPLACE) && c.CheckRemoveOverlayCard(call.tp, 1, REASON_EFFECT);
}

// The cost of an alternative Xyz Summon that a player may make once per turn by name.
inline Callback OncePerTurn(Passcode id, EffectFlag property = EFFECT_FLAG_NONE) {
  return [id, property](const Call& call) {
    if (call.IsProbe()) return !Duel::HasFlagEffect(call.tp, id);
    Duel::RegisterFlagEffect(call.tp, id, RESET_PHASE | PHASE_END, {.property = property});
    return true;
  };
}

}  // namespace xyz_materials
