// A monster that battles the equipped monster has its effects negated until the end of the Battle
// Phase.
#include "card_script.h"

namespace c12735388 {

constexpr Passcode id = 12735388;
constexpr ResetFlags kUntilBattleEnds = RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_BATTLE;

static bool condition(const Call& call) {
  Card ec = call.Handler().GetEquipTarget();
  return ec && (ec == Duel::GetAttacker() || ec == Duel::GetAttackTarget()) && ec.GetBattleTarget();
}

// Only while the monster is still the one that battled, and has stayed face-up since: one that
// left and came back, or was turned face-down, is free of it. Its flag, labelled with this
// watcher's own id, ends as it is turned face-down, and its kept field id as it moves.
static void negop(const Call& call) {
  Card tc = step::StillKept(call.e);
  if (!tc) return;
  const std::vector<int> flags = tc.GetFlagEffectLabels(id);
  if (std::ranges::find(flags, call.e.GetFieldID()) == flags.end()) return;
  if (Duel::GetChainInfo(call.ev).triggering.location == LOCATION_MZONE &&
      call.re.GetHandler() == tc) {
    Duel::NegateEffect(call.ev);
  }
}

static void operation(const Call& call) {
  Card c = call.Handler();
  Card tc = c.GetEquipTarget().GetBattleTarget();
  c.CreateRelation(tc, kUntilBattleEnds);
  SingleEffect(c, EFFECT_DISABLE)
      .SetProperty(EFFECT_FLAG_OWNER_RELATE)
      .SetCondition([](Effect e) { return e.GetOwner().IsRelateToCard(e.GetHandler()); })
      .SetReset(kUntilBattleEnds)
      .RegisterOn(tc);
  Effect watcher = Watcher(c, LOCATION_SZONE, EVENT_CHAIN_SOLVING)
                       .SetOperation(negop)
                       .SetReset(kUntilBattleEnds);
  step::Keep(watcher, tc).Register();
  tc.RegisterFlagEffect(id, kUntilBattleEnds, {.label = watcher.GetFieldID()});
}

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c);

  Watcher(c, LOCATION_SZONE, EVENT_BE_BATTLE_TARGET)
      .SetCondition(condition)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12735388
