// A Fusion Monster of two named materials, without effects.
#include "card_script.h"

namespace c16507828 {

constexpr Passcode id = 16507828;
constexpr Passcode kFirstMaterial = 94119974;
constexpr Passcode kSecondMaterial = 38289717;

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {kFirstMaterial, kSecondMaterial});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16507828
