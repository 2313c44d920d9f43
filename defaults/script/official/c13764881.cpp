// If this card is Normal Summoned while a face-up Synchro Monster is on the field: you can Special
// Summon 1 Resonator monster of another name from your Deck.
#include "families/resonator.h"

namespace c13764881 {

constexpr Passcode id = 13764881;

static bool spcon(const Call&) {
  return Duel::IsExistingMatchingCard(
      Both(LOCATION_MZONE).Where(aux::FaceupFilter([](Card m) { return m.IsType(TYPE_SYNCHRO); })));
}

static bool other_resonator(Card c) { return resonator::Is(c) && !c.IsCode(id); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(spcon)
      .Does(action::Summon(Yours(LOCATION_DECK, other_resonator)))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_RESONATOR}};
}

}  // namespace c13764881
