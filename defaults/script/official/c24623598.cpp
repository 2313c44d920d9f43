// Target 1 card in the opponent's Graveyard: banish it.
#include "card_script.h"

namespace c24623598 {

// Banishes one targeted card from the opponent's Graveyard, pairing a ready-made banish action
// with a target function of its own.
constexpr Passcode id = 24623598;

static bool target(const Call& call) {
  // Cards that cannot be banished are left out here, so they are never offered as targets.
  Query cards = Opposing(call.tp, LOCATION_GRAVE).Where(&Card::IsAbleToRemove);
  return step::TargetAndDeclareForPlayer(call, CATEGORY_REMOVE, HINTMSG_REMOVE, cards);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .Does(action::BanishTarget(Theirs(LOCATION_GRAVE)))
      .SetTarget(target)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24623598
