// You can Ritual Summon this card with the listed Ritual Spell.
#include "card_script.h"

namespace c26932788 {

constexpr Passcode id = 26932788;
constexpr Passcode kRitualSpell = 41182875;

static void initial_effect(Card c) { c.EnableReviveLimit(); }

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kRitualSpell}};
}

}  // namespace c26932788
