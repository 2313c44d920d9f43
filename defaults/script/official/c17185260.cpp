// When this card destroys an opponent's monster by battle and sends it to the Graveyard: you can
// target 1 face-up monster your opponent controls; change it to face-down Defense Position.
#include "card_script.h"

namespace c17185260 {

constexpr Passcode id = 17185260;

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(aux::bdogcon)
      .Does(action::TurnTargetFacedown(Theirs(LOCATION_MZONE), action::Declared::kActivatingPlayer))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17185260
