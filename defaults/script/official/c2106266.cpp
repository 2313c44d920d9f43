// While you control the champion, your opponent cannot activate cards or effects during the Battle
// Phase. Once per turn: reveal a "Gaia the Fierce Knight" monster in your hand to add a Level 5
// Dragon from your Deck to your hand, or reveal a Level 5 Dragon to add a "Gaia the Fierce Knight"
// monster.
#include "families/gaia_the_fierce_knight.h"

namespace c2106266 {

constexpr Passcode id = 2106266;

static bool IsLevel5Dragon(Card c) { return c.IsRace(RACE_DRAGON) && c.IsLevel(5); }

static bool lockcon(Effect e) {
  return Duel::IsBattlePhase() && gaia_the_fierce_knight::ControlsChampion(e.GetHandlerPlayer());
}

static void initial_effect(Card c) {
  Activation(c).Register();

  PlayerEffect(c, LOCATION_FZONE, EFFECT_CANNOT_ACTIVATE, Side::Opponent)
      .SetCondition(lockcon)
      .SetValue(1)
      .Register();

  Effect dragon = Ignition(c, LOCATION_FZONE)
                      .SetDescription(aux::Stringid(id, 0))
                      .SetCountLimit(1, id)
                      .SetCost(Cost::Reveal(Yours(LOCATION_HAND, gaia_the_fierce_knight::IsKnight),
                                            {.shuffle = true}))
                      .Does(gaia_the_fierce_knight::Search(LOCATION_DECK, IsLevel5Dragon))
                      .Register();

  dragon.Clone()
      .SetDescription(aux::Stringid(id, 1))
      .SetCost(Cost::Reveal(Yours(LOCATION_HAND, IsLevel5Dragon), {.shuffle = true}))
      .Does(gaia_the_fierce_knight::Search(LOCATION_DECK, gaia_the_fierce_knight::IsKnight))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_GAIA_CHAMPION},
          .listed_series = {SET_GAIA_THE_FIERCE_KNIGHT}};
}

}  // namespace c2106266
