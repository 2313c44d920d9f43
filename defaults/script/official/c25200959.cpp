// 1 Tuner + 1 or more non-Tuners. If Synchro Summoned: Special Summon 1 Cyberse Tuner from your
// hand or Graveyard in Defense Position; for the rest of the turn you can Special Summon only
// Cyberse monsters. If this Synchro Summoned card goes from the Monster Zone to the Graveyard: draw
// 1 card. Each once per turn.
#include "card_script.h"
#include "families/synchro_triggers.h"

namespace c25200959 {

constexpr Passcode id = 25200959;
constexpr SummonOptions kInDefense = {.position = POS_FACEUP_DEFENSE};

static Query tuners(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE | LOCATION_HAND).Where([](Card c) {
    return c.IsRace(RACE_CYBERSE) && c.IsType(TYPE_TUNER);
  });
}

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  step::SummonOne(call, tuners(call).Where(aux::NecroValleyFilter()), kInDefense);
  step::LockSpecialSummons(
      call, [](Card c) { return !c.IsRace(RACE_CYBERSE); }, aux::Stringid(id, 2));
}

static bool drcon(const Call& call) {
  return call.Handler().IsPreviousLocation(LOCATION_MZONE) && call.Handler().IsSynchroSummoned();
}

static void initial_effect(Card c) {
  Synchro::AddProcedure(c);
  c.EnableReviveLimit();

  synchro_triggers::IfSynchroSummoned(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .Does(action::Summon(tuners, kInDefense, action::Chosen::kForNoPlayer))
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetCondition(drcon)
      .Does(action::Draw(1))
      .RemoveProperty(EFFECT_FLAG_PLAYER_TARGET)
      .AddProperty(EFFECT_FLAG_DELAY)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25200959
