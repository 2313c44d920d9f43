// A Fusion Monster of two named materials, without effects.
#include "card_script.h"

namespace c19066538 {

constexpr Passcode id = 19066538;
constexpr Passcode kFirstMaterial = 98049915;
constexpr Passcode kSecondMaterial = 2118022;

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {kFirstMaterial, kSecondMaterial});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19066538
