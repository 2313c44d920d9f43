// Target a face-up monster you control: destroy it, and if you do, both players take 1000 damage.
#include "card_script.h"
#include "families/damage_and_recovery.h"

namespace c21219755 {

constexpr Passcode id = 21219755;

static void initial_effect(Card c) {
  QueryOf monsters = Yours(LOCATION_MZONE, &Card::IsFaceup);
  Activation(c).Does(damage_and_recovery::DestroyAndDamageBoth(monsters, 1000)).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21219755
