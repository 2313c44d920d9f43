// If this card is Normal Summoned: you can Special Summon 1 Tuner from your hand or Graveyard, with
// its effects negated.
#include "card_script.h"

namespace c27750191 {

constexpr Passcode id = 27750191;
constexpr Location kFrom = LOCATION_HAND | LOCATION_GRAVE;

static bool spfilter(Card c) { return c.IsType(TYPE_TUNER); }

static void spop(const Call& call) {
  step::SummonOneWith(call, step::GraveGuarded(call, Own(call.tp, kFrom).Where(spfilter)),
                      step::NegateOnArrival);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Summon(Yours(kFrom, spfilter)))
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27750191
