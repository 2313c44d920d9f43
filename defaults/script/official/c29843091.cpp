// Special Summon 3 Ojama Tokens (Beast/LIGHT/Level 2/ATK 0/DEF 1000) to your opponent's field in
// Defense Position. They cannot be Tributed for a Tribute Summon. Each time one is destroyed, its
// controller takes 300 damage.
#include "families/ojama.h"

namespace c29843091 {

constexpr Passcode id = 29843091;

static void initial_effect(Card c) { ojama::AddTokenActivation(c, 3, TOKEN_OJAMA); }

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {TOKEN_OJAMA}};
}

}  // namespace c29843091
