// Target 1 face-up Xyz Monster on the field: attach this card to it as material.
#include "card_script.h"

namespace c27068117 {

constexpr Passcode id = 27068117;

static bool target(const Call& call) {
  Query xyzs =
      Both(LOCATION_MZONE).Where([](Card c) { return c.IsFaceup() && c.IsType(TYPE_XYZ); });
  if (call.chkc) return xyzs.Matches(call.chkc);
  // The probe passes only for an effect of the activate type, so another kind of effect that
  // reuses this function cannot proceed.
  if (call.IsProbe()) return call.e.IsHasType(EFFECT_TYPE_ACTIVATE) && Duel::IsExistingTarget(xyzs);
  step::Target(call.tp, HINTMSG_TARGET, xyzs, 1);
  return true;
}

static void activate(const Call& call) {
  Card xyz = Duel::GetFirstTarget();
  Card c = call.Handler();
  // Either card may have changed since targeting: if the monster was turned face-down or this card
  // lost its relation to the effect, nothing is attached.
  if (!xyz || !xyz.IsRelateToEffect(call.e) || !xyz.IsFaceup() || xyz.IsImmuneToEffect(call.e) ||
      !c.IsRelateToEffect(call.e)) {
    return;
  }
  // Cancels the usual trip to the Graveyard after resolution first, so that this card can stay
  // under the monster as material.
  c.CancelToGrave();
  Duel::Overlay(xyz, c);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27068117
