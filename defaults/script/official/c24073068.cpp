// If this card is Normal Summoned: you can Special Summon 1 Gouki card from your hand. If this card
// goes from the field to the Graveyard: you can add 1 Gouki card of another name from your Deck to
// your hand. You can use this effect of this card's name only once per turn.
#include "families/gouki.h"

namespace c24073068 {

constexpr Passcode id = 24073068;

static Query summoned(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([summonable = step::Summonable(call)](Card c) {
    return gouki::Is(c) && summonable(c);
  });
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Summon(summoned, {}, action::Chosen::kForNoPlayer))
      .Register();

  gouki::AddSearchFromField(c, id, id);
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_GOUKI}};
}

}  // namespace c24073068
