// During the Main Phase (Quick Effect): you can Tribute 1 other Level 7 or higher monster from your
// hand; Special Summon this card from your hand, and for the rest of this turn you cannot Special
// Summon monsters that have no Level. You can only use this effect of this card's name once per
// turn. If this card is Special Summoned: you can add 1 Ursarctic monster from your Deck to your
// hand, except this card's name. Once per turn.
#include "families/ursarctic.h"

namespace c29537493 {

constexpr Passcode id = 29537493;

static bool searched(Card t) { return ursarctic::IsMonster(t) && !t.IsCode(id); }

static void initial_effect(Card c) {
  Ursarctic::AddSpSummonQuickEffect(c, id);

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, searched), action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_URSARCTIC}};
}

}  // namespace c29537493
