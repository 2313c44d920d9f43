// Once per turn, during either player's Standby Phase: you can Special Summon 1 Token (Machine,
// DARK, Level 6, 2000 ATK, 2400 DEF). If this card is destroyed by battle or card effect and sent
// to the Graveyard: you can banish it from the Graveyard; Special Summon 1 Kozmo monster of Level 5
// or lower from your Deck.
#include "families/kozmo.h"

namespace c29491334 {

constexpr Passcode id = 29491334;
constexpr MonsterData kToken = {.code = 29491335,
                                .attack = 2000,
                                .defense = 2400,
                                .level = 6,
                                .race = RACE_MACHINE,
                                .attribute = ATTRIBUTE_DARK};

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .Does(action::MakeTokens(kToken))
      .Register();

  kozmo::DeckSummon(c, 5).SetDescription(aux::Stringid(id, 1)).Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kToken.code},
          .listed_series = {SET_KOZMO}};
}

}  // namespace c29491334
