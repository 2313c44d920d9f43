// When Normal Summoned: place 2 Spell Counters on this card. When Pendulum Summoned: place 3. It
// gains 400 ATK for each Spell Counter on it. Once per turn: you can remove 1 Spell Counter from it
// to target 1 Spell or Trap on the field; destroy it.
#include "families/counter_monsters.h"

namespace c22923081 {

constexpr Passcode id = 22923081;

static void initial_effect(Card c) {
  c.EnableCounterPermit(COUNTER_SPELL);
  Pendulum::AddProcedure(c);

  counter_monsters::PlaceOnSummon(c, EVENT_SUMMON_SUCCESS, COUNTER_SPELL)
      .SetDescription(aux::Stringid(id, 0))
      .SetLabel(2)
      .Register();
  counter_monsters::PlaceOnSummon(c, EVENT_SPSUMMON_SUCCESS, COUNTER_SPELL)
      .SetDescription(aux::Stringid(id, 1))
      .SetLabel(3)
      .SetCondition([](Effect e) { return e.GetHandler().IsPendulumSummoned(); })
      .Register();

  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetValue([](Effect, Card self) { return 400 * self.GetCounter(COUNTER_SPELL); })
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCountLimit(1, id)
      .SetCost(Cost::RemoveCounterFromSelf(COUNTER_SPELL, 1))
      .Does(action::DestroyTarget(Anyones(LOCATION_ONFIELD, &Card::IsSpellTrap)))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .counter_place_list = {COUNTER_SPELL}};
}

}  // namespace c22923081
