// Ritual Summon the listed Ritual monster by Tributing monsters whose total Levels equal 4 or more.
// You can banish this card from your Graveyard, except the turn it was sent there; add 1 Red-Eyes
// Spell or Trap from your Deck to your hand.
#include "families/red_eyes.h"

namespace c18803791 {

constexpr Passcode id = 18803791;
constexpr Passcode kRitualMonster = 71408082;

static bool red_eyes_spell_trap(Card c) { return red_eyes::Is(c) && c.IsSpellTrap(); }

static void initial_effect(Card c) {
  Ritual::AddProcGreaterCode(c, 4, kRitualMonster);

  Ignition(c, LOCATION_GRAVE)
      .SetCondition(aux::exccon)
      .SetCost(Cost::SelfBanish)
      .Does(action::Search(Yours(LOCATION_DECK, red_eyes_spell_trap)))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_RED_EYES}};
}

}  // namespace c18803791
