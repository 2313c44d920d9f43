// While you control a face-up Tuner: you can Special Summon this card from your Graveyard, but
// banish it when it leaves the field.
#include "card_script.h"
#include "families/graveyard_revivers.h"

namespace c23571046 {

constexpr Passcode id = 23571046;

static bool spcon(const Call& call) {
  return Duel::IsExistingMatchingCard(
      Own(call.tp, LOCATION_MZONE).Where(aux::FaceupFilter([](Card c) {
        return c.IsType(TYPE_TUNER);
      })));
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(spcon)
      .Does(graveyard_revivers::ReviveBanishedOnLeaving({.still = spcon}))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23571046
