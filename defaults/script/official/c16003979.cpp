// If this card is Special Summoned by the effect of a "Gladiator Beast" monster: you can discard 1
// "Gladiator Beast" card; draw 2 cards. At the end of the Battle Phase, if this card battled: you
// can shuffle it into the Deck; Special Summon 1 "Gladiator Beast" monster from your Deck, except
// one of this card's name.
#include "families/gladiator.h"

namespace c16003979 {

constexpr Passcode id = 16003979;

static bool costfilter(Card c) { return c.IsSetCard(SET_GLADIATOR_BEAST); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Draw(2))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCondition(aux::gbspcon)
      .SetCost(Cost::Discard(costfilter))
      .Register();

  gladiator::AddRotation(c, id,
                         {.description = aux::Stringid(id, 1),
                          .replacement = SET_GLADIATOR_BEAST,
                          .value = 104,
                          .counts_own_zone = false,
                          .mark_reset_count = 0});
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_GLADIATOR_BEAST}};
}

}  // namespace c16003979
