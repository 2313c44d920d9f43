// You can Special Summon this card from your hand by banishing 1 Machine and 1 Beast-Warrior from
// your hand, field or Graveyard. The opponent takes no damage from its battles.
#include "card_script.h"

namespace c19028307 {

constexpr Passcode id = 19028307;

static bool is_machine(Card c) { return c.IsRace(RACE_MACHINE); }
static bool is_beast_warrior(Card c) { return c.IsRace(RACE_BEASTWARRIOR); }

static bool spfilter(Card c) {
  return (is_machine(c) || is_beast_warrior(c)) &&
         aux::SpElimFilter(c, {.faceup = true, .field_anyway = true});
}

static void initial_effect(Card c) {
  Price pair = price::Banish(Yours(LOCATION_HAND | LOCATION_MZONE | LOCATION_GRAVE, spfilter),
                             {.min = 2, .check = price::OneOfEach(is_machine, is_beast_warrior)});
  PaidProcedure(c, LOCATION_HAND, pair).Register();

  SingleEffect(c, EFFECT_NO_BATTLE_DAMAGE).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19028307
