// You can Ritual Summon this card with the listed Ritual Spell.
#include "card_script.h"

namespace c30208479 {

constexpr Passcode id = 30208479;
constexpr Passcode kRitualSpell = 76792184;

static void initial_effect(Card c) { c.EnableReviveLimit(); }

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kRitualSpell}};
}

}  // namespace c30208479
