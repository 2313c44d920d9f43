// A Fusion Monster of two named materials, without effects.
#include "card_script.h"

namespace c27134689 {

constexpr Passcode id = 27134689;
constexpr Passcode kFirstMaterial = 42129512;
constexpr Passcode kSecondMaterial = 78613627;

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {kFirstMaterial, kSecondMaterial});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27134689
