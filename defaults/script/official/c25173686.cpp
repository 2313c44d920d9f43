// If all of the opponent's Spell & Trap Zones are occupied: destroy all cards in them.
#include "card_script.h"

namespace c25173686 {

constexpr Passcode id = 25173686;

static bool desfilter(Card c) {
  return Duel::IsDuelType(DUEL_3_COLUMNS_FIELD) ? c.IsSequence({1, 2, 3}) : c.GetSequence() < 5;
}

static Query victims(const Call& call) {
  return Opposing(call.tp, LOCATION_SZONE).Where(desfilter);
}

static bool condition(const Call& call) {
  int zones = Duel::IsDuelType(DUEL_3_COLUMNS_FIELD) ? 3 : 5;
  return Duel::GetMatchingGroupCount(victims(call)) == zones;
}

static void initial_effect(Card c) {
  Activation(c)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCondition(condition)
      .Does(action::DestroyAll(victims))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25173686
