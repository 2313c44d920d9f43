// Pendulum Scale: each time you take effect damage while your other Pendulum Zone holds a Fairy
// monster card, place 1 Resonance Counter on this card. Monsters your opponent controls lose 100
// ATK for each Resonance Counter on your field. Monster effect: you can discard 1 card; place this
// card and 1 3048768 from your Deck in your Pendulum Zones. If this card was Summoned: you can
// banish 1 Vaalmonica Normal Spell or Trap from your Graveyard; apply the effect of that card that
// inflicts damage. You can use each effect of this card's name only once per turn.
#include "families/vaalmonica.h"

namespace c30432463 {

constexpr Passcode id = 30432463;
constexpr Passcode kPartner = 3048768;

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);
  c.EnableCounterPermit(COUNTER_RESONANCE, LOCATION_PZONE);
  vaalmonica::FlagSummons(c, id);

  vaalmonica::AddResonance(c, EVENT_DAMAGE, RACE_FAIRY, [](const Call& call) {
    return call.ep == call.tp && (call.r & REASON_EFFECT) != REASON_NONE;
  });

  FieldEffect(c, LOCATION_PZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetValue([](Effect e, Card) { return -100 * vaalmonica::Counters(e.GetHandlerPlayer()); })
      .Register();

  vaalmonica::AddPairSetUp(c, id, 0, kPartner);
  vaalmonica::AddReapply(c, id, 1, 2);
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kPartner},
          .listed_series = {SET_VAALMONICA},
          .counter_place_list = {COUNTER_RESONANCE}};
}

}  // namespace c30432463
