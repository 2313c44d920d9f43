// Continuous effects run at once on their event, outside the chain.
#include <optional>
#include <utility>

#include "activation_rules.h"
#include "chain_links.h"
#include "events.h"
#include "game.h"

namespace engine {
namespace {

constexpr int kMostDelayedRounds = 100;

bool IsContinuousOn(Effect effect, Card card) {
  return (effect->type & EFFECT_TYPE_CONTINUOUS) && ListensTo(effect, card);
}

bool IsReady(Effect effect, Player player) {
  return IsStanding(effect) && effect.CheckCountLimit(player);
}

}  // namespace

Effects ContinuousEffects(Code code, Card card) {
  Effects found;
  // Walks a copy, so a change to the index during the checks cannot upset the loop.
  for (Effect effect : Effects(game().index[code])) {
    if (IsContinuousOn(effect, card) && IsReady(effect, effect.GetHandlerPlayer())) {
      found.push_back(effect);
    }
  }
  return found;
}

bool CanRunContinuous(Effect effect, Player player, const Event& event) {
  return IsReady(effect, player) && PassesProbes(effect, player, event);
}

void RunContinuous(Effect effect, Player player, const Event& event) {
  // The operation that raised the event has yet to be asked what it moved.
  Group operated = game().moves.operated.Clone();
  std::optional<UnchainedLink> link;
  // Only an effect with a target gets this link, which lasts until the function returns and so
  // spans cost, target and operation.
  if (effect->target) link.emplace(effect, player);

  // Spent before the callbacks, so an event raised by the operation finds this use already
  // counted.
  effect.UseCountLimit(player);
  Call call = CallFor(effect, player, event);
  Perform(effect->cost, call);
  Perform(effect->target, call);
  Perform(effect->operation, call);
  game().moves.operated = operated;
}

void RunContinuousEffectsOf(const QueuedEvent& queued) {
  const Event& event = queued.event;
  FewEffects listeners;
  GatherListeners(queued, EFFECT_TYPE_CONTINUOUS, listeners);
  for (Effect effect : listeners) {
    if (!ListensTo(effect, queued.card)) continue;
    Player player = UserOf(effect, event);
    if (!CanRunContinuous(effect, player, event)) continue;
    // Put off until the chain is no longer resolving, with the player and event kept as they are
    // now.
    if ((effect->flags & EFFECT_FLAG_DELAY) && game().chain.resolving) {
      game().events.delayed.push_back({effect, player, event});
    } else {
      RunContinuous(effect, player, event);
    }
  }
}

void RunDelayedContinuousEffects() {
  for (int round = 0; !game().events.delayed.empty(); ++round) {
    // Rounds 0 to 99 may run; if effects still wait after those, the loop is taken as endless.
    if (round == kMostDelayedRounds) throw EndlessLoop{"delayed continuous effects"};
    // Emptying the list first lets a running effect queue more, which wait for the next round.
    for (const Trigger& waiting : std::exchange(game().events.delayed, {})) {
      // Readiness is asked again, as it may have changed while waiting: if an effect with one use
      // left waits twice, the first run spends it and the second is skipped. The probes passed at
      // queuing are not repeated.
      if (!IsReady(waiting.effect, waiting.player)) continue;
      RunContinuous(waiting.effect, waiting.player, waiting.event);
      WrapUp();
      if (HasEnded()) return;
    }
  }
}

}  // namespace engine
