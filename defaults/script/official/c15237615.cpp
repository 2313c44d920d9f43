// A Fusion Monster of two named materials, without effects.
#include "card_script.h"

namespace c15237615 {

constexpr Passcode id = 15237615;
constexpr Passcode kFirstMaterial = 5901497;
constexpr Passcode kSecondMaterial = 64501875;

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {kFirstMaterial, kSecondMaterial});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15237615
