// Monsters that Special Summon themselves in answer to an attack or its outcome.
#pragma once

#include "card_script.h"

namespace battle_summons {

// The card's first effect: an optional trigger in the hand that Special Summons it.
inline Effect SummonFromHand(Card c, Passcode id, EventCode event,
                             const SummonOptions& options = {},
                             action::Declared declared = action::Declared::kPlayer0) {
  return OptionalTrigger(c, LOCATION_HAND, event)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SummonSelf(options, declared));
}

}  // namespace battle_summons
