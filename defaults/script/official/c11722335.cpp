// If this card is Normal Summoned: you can send 1 Worm Reptile from your Deck to the Graveyard.
// While you control a face-up 47111934, this card cannot be destroyed by battle.
#include "families/worm.h"

namespace c11722335 {

constexpr Passcode id = 11722335;
constexpr Passcode kGuardian = 47111934;

static bool indcon(Effect e) {
  return Duel::IsExistingMatchingCard(
      Own(e.GetOwnerPlayer(), LOCATION_MZONE).Where(aux::FaceupFilter([](Card c) {
        return c.IsCode(kGuardian);
      })));
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SendToGrave(Yours(LOCATION_DECK, worm::IsReptile)))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP)
      .Register();

  SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE).SetCondition(indcon).SetValue(1).Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kGuardian},
          .listed_series = {SET_WORM}};
}

}  // namespace c11722335
