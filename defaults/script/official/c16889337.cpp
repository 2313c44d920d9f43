// Spirit. Cannot be Special Summoned. When Normal Summoned or flipped face-up: you can add 1 Spirit
// monster of another name from the Deck to the hand.
#include "card_script.h"

namespace c16889337 {

constexpr Passcode id = 16889337;

static bool filter(Card c) { return c.IsType(TYPE_SPIRIT) && !c.IsCode(id); }

static void initial_effect(Card c) {
  Spirit::AddProcedure(c, {EVENT_SUMMON_SUCCESS, EVENT_FLIP});
  c.AddCannotBeSpecialSummoned();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, filter)))
      .RegisterWithClones({EVENT_FLIP});
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_card_types = {TYPE_SPIRIT}};
}

}  // namespace c16889337
