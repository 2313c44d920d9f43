// Once per turn: change this card to face-down Defense Position. When Flip Summoned: draw 1 card.
#include "card_script.h"
#include "families/flip_cycle.h"

namespace c2326738 {

constexpr Passcode id = 2326738;

static bool drtg(const Call& call) {
  return call.IsProbe() || step::AimAtPlayer(CATEGORY_DRAW, call.tp, 1);
}

static void initial_effect(Card c) {
  flip_cycle::AddTurnSet(c, id);

  ForcedTrigger(c, EVENT_FLIP_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Draw(1))
      .SetTarget(drtg)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2326738
