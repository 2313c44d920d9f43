// Each player can Normal, Flip and Special Summon only twice per turn in all, counting the summons
// made this turn before this card was face-up.
#include "card_script.h"

namespace c23516703 {

constexpr Passcode id = 23516703;

static int summons(Player player) {
  return Duel::GetActivityCount(player, ACTIVITY_SUMMON) +
         Duel::GetActivityCount(player, ACTIVITY_FLIPSUMMON) +
         Duel::GetActivityCount(player, ACTIVITY_SPSUMMON);
}

static bool sumlimit(Effect, Card, Player player) { return summons(player) >= 2; }

static int left(Effect, Effect, Player player) {
  int count = summons(player);
  return count >= 2 ? 0 : 2 - count;
}

static void initial_effect(Card c) {
  Activation(c).Register();

  PlayerEffect(c, LOCATION_SZONE, EFFECT_CANNOT_SUMMON, Side::Both)
      .SetTarget(sumlimit)
      .RegisterWithClones({EFFECT_CANNOT_FLIP_SUMMON, EFFECT_CANNOT_SPECIAL_SUMMON});

  PlayerEffect(c, LOCATION_SZONE, EFFECT_LEFT_SPSUMMON_COUNT, Side::Both).SetValue(left).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23516703
