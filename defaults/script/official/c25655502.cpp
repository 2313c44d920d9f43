// A Fusion Monster of two named materials, without effects.
#include "card_script.h"

namespace c25655502 {

constexpr Passcode id = 25655502;
constexpr Passcode kFirstMaterial = 93889755;
constexpr Passcode kSecondMaterial = 13215230;

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {kFirstMaterial, kSecondMaterial});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25655502
