// You can Ritual Summon this card with the listed Ritual Spell.
#include "card_script.h"

namespace c30243636 {

constexpr Passcode id = 30243636;
constexpr Passcode kRitualSpell = 80811661;

static void initial_effect(Card c) { c.EnableReviveLimit(); }

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kRitualSpell}};
}

}  // namespace c30243636
