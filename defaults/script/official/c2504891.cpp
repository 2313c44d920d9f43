// A Fusion Monster of two named materials, without effects.
#include "card_script.h"

namespace c2504891 {

constexpr Passcode id = 2504891;
constexpr Passcode kFirstMaterial = 28725004;
constexpr Passcode kSecondMaterial = 42431843;

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {kFirstMaterial, kSecondMaterial});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2504891
