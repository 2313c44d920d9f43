// FLIP: destroy all face-up monsters whose original ATK or DEF is 0.
#include "card_script.h"

namespace c10389794 {

constexpr Passcode id = 10389794;

static bool filter(Card c) {
  return c.IsFaceup() &&
         (c.GetBaseAttack() == 0 || (c.GetBaseDefense() == 0 && c.IsDefenseAbove(0)));
}

static void initial_effect(Card c) {
  FlipEffect(c)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Forced(action::DestroyAll(Anyones(LOCATION_MZONE, filter))))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10389794
