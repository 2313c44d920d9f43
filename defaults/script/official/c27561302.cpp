// You can only control one card of this name. Weather Effect monsters in your Main Monster Zones in
// this card's column and the columns next to it gain this effect: "You can banish this card, then
// target 1 Spell or Trap your opponent controls; return it to the hand."
#include "families/the_weather.h"

namespace c27561302 {

constexpr Passcode id = 27561302;

static void initial_effect(Card c) {
  c.SetUniqueOnField(Side::You, id);
  Activation(c).Register();

  Effect lent = Quick(c, LOCATION_MZONE)
                    .SetDescription(aux::Stringid(id, 0))
                    .Does(action::ReturnTargetToHand(Theirs(LOCATION_ONFIELD, &Card::IsSpellTrap)))
                    .SetCost(the_weather::AnnouncedSelfBanish());
  the_weather::LendToColumns(c, lent);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_THE_WEATHER}};
}

}  // namespace c27561302
