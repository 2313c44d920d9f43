// Trap Cards cannot be activated in answer to this card's Normal Summon. While this card is in
// the Monster Zone, Trap Hole Trap Cards cannot be activated in answer to the Summon of a monster.
#include "families/trap_hole.h"

namespace c12755462 {

constexpr Passcode id = 12755462;

static bool trap_card(Effect re) {
  return re.IsHasType(EFFECT_TYPE_ACTIVATE) && re.GetHandler().IsTrap();
}

static bool no_trap_card(Effect re, Player, Player) { return !trap_card(re); }

static bool no_trap_hole(Effect re, Player, Player) {
  return !(trap_card(re) && trap_hole::Is(re.GetHandler()));
}

static void lock_traps(const Call&) { Duel::SetChainLimitTillChainEnd(no_trap_card); }

static void lock_holes(const Call&) { Duel::SetChainLimitTillChainEnd(no_trap_hole); }

static bool another_summoned(const Call& call) { return call.eg.GetFirst() != call.Handler(); }

// Monsters Special Summoned while a chain resolved are answered once it has ended.
static void lock_holes_after_chain(const Call&) {
  if (Duel::CheckEvent(EVENT_SPSUMMON_SUCCESS)) Duel::SetChainLimitTillChainEnd(no_trap_hole);
}

static void initial_effect(Card c) {
  Watcher(c, EVENT_SUMMON_SUCCESS).SetOperation(lock_traps).Register();

  Effect holes =
      Watcher(c, LOCATION_MZONE, EVENT_SPSUMMON_SUCCESS).SetOperation(lock_holes).Register();
  holes.Clone().SetCode(EVENT_SUMMON_SUCCESS).SetCondition(another_summoned).Register();
  holes.Clone().SetCode(EVENT_FLIP_SUMMON_SUCCESS).Register();

  Watcher(c, LOCATION_MZONE, EVENT_CHAIN_END).SetOperation(lock_holes_after_chain).Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_TRAP_HOLE}};
}

}  // namespace c12755462
