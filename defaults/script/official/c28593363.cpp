// A Fusion Monster of two named materials, without effects.
#include "card_script.h"

namespace c28593363 {

constexpr Passcode id = 28593363;
constexpr Passcode kFirstMaterial = 81386177;
constexpr Passcode kSecondMaterial = 69572024;

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {kFirstMaterial, kSecondMaterial});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28593363
