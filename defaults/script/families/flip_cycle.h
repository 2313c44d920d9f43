// Shared by the monsters that go face-down again and act each time they are flipped.
#pragma once

#include "card_script.h"

namespace flip_cycle {

// Once per turn: change this card to face-down Defense Position. A flag keeps the count, as turning
// face-down would renew a count limit.
inline void AddTurnSet(Card owner, Passcode id) {
  auto target = [id](const Call& call) {
    Card c = call.Handler();
    if (call.IsProbe()) return c.IsCanTurnSet() && !c.HasFlagEffect(id);
    c.RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END & ~RESET_TURN_SET);
    return step::Declare(
        call, CATEGORY_POSITION,
        {.cards = c, .count = 1, .player = call.tp, .param = POS_FACEDOWN_DEFENSE});
  };
  auto operation = [](const Call& call) {
    if (Card c = step::FaceupSelf(call)) Duel::ChangePosition(c, POS_FACEDOWN_DEFENSE);
  };
  Ignition(owner, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_POSITION | CATEGORY_SET)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

// Gives this card the flag `id` each time it is flipped face-up.
inline void RecordFlips(Card c, Passcode id, ResetFlags reset,
                        EffectFlag property = EFFECT_FLAG_NONE) {
  Watcher(c, EVENT_FLIP)
      .SetProperty(property)
      .SetOperation([id, reset](const Call& call) { call.Handler().RegisterFlagEffect(id, reset); })
      .Register();
}

}  // namespace flip_cycle
