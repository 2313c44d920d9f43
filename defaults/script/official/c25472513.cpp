// 1 Tuner + 1 non-Tuner. When Synchro Summoned, once per turn: Special Summon up to 4 Level 2
// non-Tuners from your hand or Graveyard in Defense Position, with their effects negated. For the
// rest of the turn you can Special Summon only Synchro Monsters from the Extra Deck.
#include "card_script.h"
#include "families/synchro_triggers.h"

namespace c25472513 {

constexpr Passcode id = 25472513;
constexpr SummonOptions kInDefense = {.position = POS_FACEUP_DEFENSE};

static Query monsters(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_GRAVE).Where([](Card c) {
    return c.IsLevel(2) && !c.IsType(TYPE_TUNER);
  });
}

static void operation(const Call& call) {
  int most = step::MostAtOnce(call.tp, 4);
  if (most <= 0) return;
  Card c = call.Handler();
  Query candidates =
      monsters(call).Where(step::Summonable(call, kInDefense)).Where(aux::NecroValleyFilter());
  for (Card monster : step::Select(call.tp, HINTMSG_SPSUMMON, candidates, 1, most)) {
    Duel::SpecialSummonStep(monster, call.tp, kInDefense);
    step::NegateMonster(c, monster);
  }
  Duel::SpecialSummonComplete();

  auto forbidden = [](Card m) { return !m.IsType(TYPE_SYNCHRO) && m.IsLocation(LOCATION_EXTRA); };
  step::LockSpecialSummons(call, forbidden, aux::Stringid(id, 1));
  aux::addTempLizardCheck(c, call.tp, [](Card m) { return !m.IsOriginalType(TYPE_SYNCHRO); });
}

static void initial_effect(Card c) {
  Synchro::AddProcedure(c, {.max_others = 1});
  c.EnableReviveLimit();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCondition(synchro_triggers::WasSynchroSummoned)
      .Does(action::Summon(monsters, kInDefense, action::Chosen::kForNoPlayer))
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25472513
