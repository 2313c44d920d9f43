// Once per turn: change this card to face-down Defense Position. When Flip Summoned: target 1
// monster the opponent controls; destroy it.
#include "card_script.h"
#include "families/flip_cycle.h"

namespace c2694423 {

constexpr Passcode id = 2694423;

static void initial_effect(Card c) {
  flip_cycle::AddTurnSet(c, id);

  ForcedTrigger(c, EVENT_FLIP_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Forced(action::DestroyTarget(Theirs(LOCATION_MZONE))))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2694423
