// Target a monster with an A-Counter: destroy it, and if you do, both players take 1000 damage.
#include "card_script.h"
#include "families/damage_and_recovery.h"

namespace c20985997 {

constexpr Passcode id = 20985997;

static bool filter(Card c) { return c.HasCounter(COUNTER_A); }

static void initial_effect(Card c) {
  QueryOf monsters = Anyones(LOCATION_MZONE, filter);
  Activation(c).Does(damage_and_recovery::DestroyAndDamageBoth(monsters, 1000)).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .counter_list = {COUNTER_A}}; }

}  // namespace c20985997
