// You can reveal 1 Ritual Monster in your hand, other than this card; Special Summon this card from
// your hand. You can use this effect of this card's name only once per turn. If this card is
// Special Summoned: you can add 1 Libromancer monster of another name from your Deck to your hand.
// You can use this effect of this card's name only once per turn.
#include "families/libromancer.h"

namespace c16312943 {

constexpr Passcode id = 16312943;

static bool thfilter(Card c) { return libromancer::Is(c) && c.IsMonster() && !c.IsCode(id); }

static void initial_effect(Card c) {
  libromancer::AddRevealSummon(c, id);

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Search(Yours(LOCATION_DECK, thfilter), action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_LIBROMANCER}};
}

}  // namespace c16312943
