// A Fusion Monster of two named materials, without effects.
#include "card_script.h"

namespace c17881964 {

constexpr Passcode id = 17881964;
constexpr Passcode kFirstMaterial = 53293545;
constexpr Passcode kSecondMaterial = 75356564;

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {kFirstMaterial, kSecondMaterial});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17881964
