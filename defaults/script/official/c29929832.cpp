// A Fusion Monster of two named materials, without effects.
#include "card_script.h"

namespace c29929832 {

constexpr Passcode id = 29929832;
constexpr Passcode kFirstMaterial = 93343894;
constexpr Passcode kSecondMaterial = 94022093;

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {kFirstMaterial, kSecondMaterial});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c29929832
