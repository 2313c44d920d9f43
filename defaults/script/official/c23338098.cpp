// 1 Tuner + 1 or more non-Tuners. If Synchro Summoned with a Blackwing material, this card is a
// Tuner. It gains 300 ATK for each Blackwing monster in your Graveyard. When it is destroyed and
// sent to the Graveyard: you can target 1 Winged Beast Synchro Monster of another name in your
// Graveyard; Special Summon it.
#include "families/blackwing.h"

namespace c23338098 {

constexpr Passcode id = 23338098;

static int atkval(Effect, Card c) {
  Query fallen = Own(c.GetControler(), LOCATION_GRAVE).Where(blackwing::IsMonster);
  return 300 * Duel::GetMatchingGroupCount(fallen);
}

static bool spfilter(Card c) {
  return c.IsType(TYPE_SYNCHRO) && c.IsRace(RACE_WINGEDBEAST) && !c.IsCode(id);
}

static bool spcon(const Call& call) { return call.Handler().IsLocation(LOCATION_GRAVE); }

static void initial_effect(Card c) {
  Synchro::AddProcedure(c);
  c.EnableReviveLimit();
  blackwing::AddTunerByMaterial(c);

  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetCondition(spcon)
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE, spfilter)))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_BLACKWING}};
}

}  // namespace c23338098
