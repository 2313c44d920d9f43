// Target 1 face-up monster: it loses 500 ATK more in each of your Standby Phases. When it is
// destroyed, destroy this card.
#include "card_script.h"
#include "families/bound_cards.h"

namespace c12117532 {

constexpr Passcode id = 12117532;

static bool target(const Call& call, Card monster) {
  return step::Declare(call, CATEGORY_DISABLE, TheCards(monster));
}

static int atkval(Effect, Card monster) { return -500 * monster.GetFlagEffect(id); }

static bool countcon(const Call& call) {
  return Duel::IsTurnPlayer(call.tp) && bound_cards::IsBound(call.e);
}

// A bound monster that lies face-down stays bound, but its loss, which turning it face-down ends,
// does not start on it.
static void countop(const Call& call) {
  Card monster = bound_cards::Bound(call.e);
  if (monster && monster.IsFaceup()) {
    monster.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD, {.reset_count = 0});
  }
}

static void initial_effect(Card c) {
  aux::AddPersistentProcedure(c, {.filter = &Card::IsFaceup, .target = target})
      .SetCategory(CATEGORY_DISABLE)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE);

  bound_cards::BoundEffect(c, EFFECT_UPDATE_ATTACK).SetValue(atkval).Register();

  Watcher(c, LOCATION_SZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetCountLimit(1)
      .SetCondition(countcon)
      .SetOperation(countop)
      .Register();

  bound_cards::DestroyWhenBoundCardLeaves(c, {.unless_doomed = true, .by_destruction = true});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12117532
