// If you control a face-up Plant or Dragon Tuner: you can Special Summon this card from your hand.
// If this card is Normal Summoned: you can Special Summon 1 Rose Dragon monster of another name
// from your hand or Graveyard. If this card is sent to the Graveyard as Synchro Material: you can
// send 1 Level 4 or higher Plant monster from your Deck to the Graveyard. You can use each of the
// first and the last effect of this card's name once per turn.
#include "families/rose_dragon.h"

namespace c12213463 {

constexpr Passcode id = 12213463;

static bool spcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card m) {
    return m.IsFaceup() && m.IsType(TYPE_TUNER) && m.IsRace(RACE_PLANT | RACE_DRAGON);
  }));
}

static Query called(const Call& call) {
  return step::GraveGuarded(call, Own(call.tp, LOCATION_GRAVE | LOCATION_HAND).Where([](Card m) {
    return rose_dragon::Is(m) && !m.IsCode(id);
  }));
}

static bool big_plant(Card m) { return m.IsRace(RACE_PLANT) && m.IsLevelAbove(4); }

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Summon(called))
      .Register();

  OptionalTrigger(c, EVENT_BE_MATERIAL)
      .SetDescription(aux::Stringid(id, 2))
      .Does(action::SendToGrave(Yours(LOCATION_DECK, big_plant)))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(step::SentAsSynchroMaterial)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_ROSE_DRAGON}};
}

}  // namespace c12213463
