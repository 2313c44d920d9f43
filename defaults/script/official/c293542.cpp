// When a face-up Level 4 or lower monster is Special Summoned: you can Special Summon this card
// from your hand. If this card is destroyed on the field and sent to the Graveyard: during the End
// Phase of this turn, you can add 1 TG monster from your Deck to your hand, except one of this
// card's name.
#include "families/tg.h"

namespace c293542 {

constexpr Passcode id = 293542;

static bool other_name(Card c) { return !c.IsCode(id); }

static bool spcon(const Call& call) {
  return call.eg.IsExists(aux::FaceupFilter([](Card c) { return c.IsLevelBelow(4); }));
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_HAND, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SummonSelf())
      .SetCondition(spcon)
      .Register();

  tg::AddEndSearch<other_name>(c, 1);
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_names = {id}, .listed_series = {SET_TG}};
}

}  // namespace c293542
