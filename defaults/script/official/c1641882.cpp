// A Fusion Monster of two named materials, without effects.
#include "card_script.h"

namespace c1641882 {

constexpr Passcode id = 1641882;
constexpr Passcode kFirstMaterial = 38142739;
constexpr Passcode kSecondMaterial = 83464209;

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {kFirstMaterial, kSecondMaterial});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1641882
