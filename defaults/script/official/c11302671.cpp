// If your opponent controls a monster and you control none: Special Summon this card from your
// hand. Excavate the top 5 cards of your Deck: you can Special Summon 1 excavated Level 4 or lower
// Rock monster that is not a Tuner; put the rest on the bottom of the Deck in any order. Each once
// per turn.
#include "families/adamancipator.h"

namespace c11302671 {

constexpr Passcode id = 11302671;

static bool spcon(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE) == 0 &&
         Duel::GetFieldGroupCount(call.tp, LOCATION_NONE, LOCATION_MZONE) > 0;
}

static bool excavfilter(Card c) {
  return c.IsLevelBelow(4) && c.IsRace(RACE_ROCK) && !c.IsType(TYPE_TUNER);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .Register();

  adamancipator::AddExcavation(c, id, excavfilter);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ADAMANCIPATOR}};
}

}  // namespace c11302671
