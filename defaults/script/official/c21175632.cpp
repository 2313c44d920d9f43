// A Fusion Monster of two named materials, without effects.
#include "card_script.h"

namespace c21175632 {

constexpr Passcode id = 21175632;
constexpr Passcode kFirstMaterial = 84080938;
constexpr Passcode kSecondMaterial = 57579381;

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {kFirstMaterial, kSecondMaterial});
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .material_setcode = {SET_DARKLORD}};
}

}  // namespace c21175632
