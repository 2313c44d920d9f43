// Once per turn: discard 1 Spell, then target 1 Spell or Trap the opponent controls: destroy it.
#include "card_script.h"

namespace c16956455 {

constexpr Passcode id = 16956455;

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCost(Cost::Discard(&Card::IsSpell))
      .Does(action::DestroyTarget(Theirs(LOCATION_ONFIELD, &Card::IsSpellTrap)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16956455
