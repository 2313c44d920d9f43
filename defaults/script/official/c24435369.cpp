// While the listed Field Spell applies, this card can attack twice in each Battle Phase.
#include "card_script.h"

namespace c24435369 {

constexpr Passcode id = 24435369;

static bool condition(Effect) { return Duel::IsEnvironment(CARD_UMI); }

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_EXTRA_ATTACK).SetCondition(condition).SetValue(1).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_UMI}}; }

}  // namespace c24435369
