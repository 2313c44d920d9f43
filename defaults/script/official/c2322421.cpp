// A named Tuner + 2 or more non-Tuner monsters. Once per turn: you can Special Summon 1 Level 2 or
// lower Warrior or Machine monster from your Deck.
#include "families/synchron.h"

namespace c2322421 {

constexpr Passcode id = 2322421;
constexpr Passcode kTuner = 71971554;

static Query summoned(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([summonable = step::Summonable(call)](Card c) {
    return c.IsMonster() && c.IsLevelBelow(2) && c.IsRace(RACE_WARRIOR | RACE_MACHINE) &&
           summonable(c);
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonOne(call, summoned(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void spop(const Call& call) { step::SummonOne(call, summoned(call)); }

static void initial_effect(Card c) {
  synchron::AddNamedTunerProcedure(c, kTuner, 2);
  c.EnableReviveLimit();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kTuner},
          .material = {kTuner},
          .material_setcode = {SET_SYNCHRON}};
}

}  // namespace c2322421
