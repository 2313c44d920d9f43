// You can Tribute Summon this card face-up by Tributing 1 Spellcaster. For the rest of the turn in
// which it is Normal Summoned, the opponent cannot activate Spell or Trap Cards.
#include "card_script.h"

namespace c28348537 {

constexpr Passcode id = 28348537;

static bool otfilter(Card c, Player summoner) {
  return c.IsRace(RACE_SPELLCASTER) && (c.IsControler(summoner) || c.IsFaceup());
}

static void lock(const Call& call) {
  step::LockPlayer(call, EFFECT_CANNOT_ACTIVATE, aux::Stringid(id, 1))
      .SetTargetRange(Side::Opponent)
      .SetValue([](Effect, Effect re) { return re.IsHasType(EFFECT_TYPE_ACTIVATE); });
}

static void initial_effect(Card c) {
  aux::AddNormalSummonProcedure(
      c, {.min = 1, .description = aux::Stringid(id, 0), .filter = otfilter});
  Watcher(c, EVENT_SUMMON_SUCCESS).SetOperation(lock).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28348537
