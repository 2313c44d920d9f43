// 2 Level 4 monsters. Once per turn: detach 1 material; add a Reptile from the Deck to the hand.
#include "card_script.h"

namespace c11398059 {

constexpr Passcode id = 11398059;

static bool thfilter(Card c) { return c.IsRace(RACE_REPTILE); }

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.level = 4, .count = 2});
  c.EnableReviveLimit();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCost(Cost::DetachFromSelf(1))
      .Does(action::Search(Yours(LOCATION_DECK, thfilter), action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11398059
