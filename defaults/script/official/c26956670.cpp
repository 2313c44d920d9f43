// Target 1 of your banished Rock monsters: Special Summon it. When this card leaves the field,
// destroy that monster. When that monster is destroyed, destroy this card.
#include "card_script.h"
#include "families/bound_cards.h"

namespace c26956670 {

constexpr Passcode id = 26956670;

static bool filter(Card c) { return c.IsFaceup() && c.IsRace(RACE_ROCK); }

static void activate(const Call& call) {
  bound_cards::PlaceAndBind(call);
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  Activation(c)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .Does(action::SummonTarget(Yours(LOCATION_REMOVED, filter)))
      .SetOperation(activate)
      .Register();

  bound_cards::ShareFate(c, {.by_destruction = true});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26956670
