// Cannot be Normal Summoned unless you control a face-up Ghostrick monster. Once per turn: you can
// change this card to face-down Defense Position. When this card inflicts battle damage to your
// opponent: you can add 1 Ghostrick Spell or Trap from your Deck to your hand; once per turn.
#include "families/ghostrick.h"

namespace c16279989 {

constexpr Passcode id = 16279989;

static bool thcon(const Call& call) { return call.ep == call.Opponent(); }

static void initial_effect(Card c) {
  ghostrick::AddHiding(c, id);

  OptionalTrigger(c, EVENT_BATTLE_DAMAGE)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Search(
          Yours(LOCATION_DECK, [](Card t) { return ghostrick::Is(t) && t.IsSpellTrap(); }),
          action::Chosen::kForNoPlayer))
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GHOSTRICK}};
}

}  // namespace c16279989
