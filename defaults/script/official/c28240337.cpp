// 1 Tuner + 1 or more non-Tuner monsters. This card gains 100 ATK and DEF for each Zombie monster
// on the field and in the Graveyards. Once per turn, when a Zombie monster is destroyed by battle:
// you can Special Summon 1 Zombie monster from either Graveyard to your field.
#include "families/red_eyes.h"

namespace c28240337 {

constexpr Passcode id = 28240337;

static int zombies(Effect) {
  return 100 * Duel::GetMatchingGroupCount(
                   Both(LOCATION_MZONE | LOCATION_GRAVE).Where(aux::FaceupFilter([](Card m) {
                     return m.IsRace(RACE_ZOMBIE);
                   })));
}

static bool spcon(const Call& call) {
  return call.eg.IsExists(
      [](Card m) { return (m.GetPreviousRaceOnField() & RACE_ZOMBIE) != RACE_NONE; });
}

static Query revived(const Call& call) {
  return step::GraveGuarded(call, Places(call.tp, LOCATION_GRAVE, LOCATION_GRAVE).Where([](Card m) {
    return m.IsRace(RACE_ZOMBIE);
  }));
}

static void initial_effect(Card c) {
  Synchro::AddProcedure(c);
  c.EnableReviveLimit();

  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetValue(zombies)
      .RegisterWithClones({EFFECT_UPDATE_DEFENSE});

  OptionalTrigger(c, LOCATION_MZONE, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Does(action::Summon(revived))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28240337
