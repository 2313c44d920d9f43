// FLIP: All face-up monsters on the field, except Worm Reptiles, lose 500 ATK.
#include "families/worm.h"

namespace c28465301 {

constexpr Passcode id = 28465301;

static void operation(const Call& call) {
  for (Card tc : Duel::GetMatchingGroup(worm::Outsiders())) {
    tc.UpdateAttack(-500, RESET_EVENT | RESETS_STANDARD, call.Handler());
  }
}

static void initial_effect(Card c) {
  FlipEffect(c)
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_DEFCHANGE)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_WORM}}; }

}  // namespace c28465301
