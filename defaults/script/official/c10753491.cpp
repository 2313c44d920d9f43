// If this card is Special Summoned: you can excavate the top 1 or 2 cards of your Deck; send the
// excavated Plant monsters to the Graveyard, and place the rest on the bottom of your Deck in any
// order. If this card is excavated from the Deck and sent to the Graveyard by a card effect: you
// can Special Summon 1 Level 1 Plant monster from your Deck. You can use this effect of this card's
// name only once per turn.
#include "families/sylvan.h"

namespace c10753491 {

constexpr Passcode id = 10753491;

static void excavation(const Call& call) {
  if (!sylvan::CanExcavate(call)) return;
  int deck = Duel::GetFieldGroupCount(call.tp, LOCATION_DECK);
  if (deck == 0) return;
  int count = 1;
  if (deck > 1) {
    Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_NUMBER);
    count = Duel::AnnounceNumber(call.tp, {1, 2});
  }
  Group excavated = sylvan::Excavate(call.tp, count);
  Group plants = excavated.Filter([](Card c) { return sylvan::IsPlant(c) && c.IsMonster(); });
  if (!plants.empty()) sylvan::SendExcavated(plants);
  int rest = count - static_cast<int>(plants.size());
  if (rest > 0) {
    Duel::MoveToDeckBottom(excavated.Filter([](Card c) { return c.IsLocation(LOCATION_DECK); }));
    Duel::SortDeckbottom(call.tp, call.tp, rest);
  }
}

static bool called(Card c) { return sylvan::IsPlant(c) && c.IsMonster() && c.IsLevel(1); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DECKDES)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetTarget(sylvan::ExcavationTarget)
      .SetOperation(excavation)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 2))
      .Does(action::Summon(Yours(LOCATION_DECK, called)))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(sylvan::WasExcavated)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10753491
