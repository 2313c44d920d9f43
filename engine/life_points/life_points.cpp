// Damage, recovery and Life Point costs.
#include <algorithm>

#include "life_points.h"

#include "game.h"
#include "locks.h"
#include "log.h"

namespace engine {
namespace {

// Keeps the sums and doublings that scripts make of Life Points within an int.
constexpr std::int64_t kMostLifePoints = 500'000'000;

int Bounded(std::int64_t points) {
  return static_cast<int>(std::clamp<std::int64_t>(points, 0, kMostLifePoints));
}

int Adjusted(Player player, int change) {
  int& points = game().players[player].life_points;
  // The sum is made in 64 bits, because 500,000,000 plus a change of 2,000,000,000 would overflow
  // an int before Bounded could cut it back to 500,000,000.
  return points = Bounded(std::int64_t{points} + change);
}

// Battle damage comes from the other side's battling monster.
Cause CauseFor(Player player, Reason reason) {
  if (reason & REASON_BATTLE) {
    return {reason, player.Opponent(), {}, BattleMonsterOf(player.Opponent())};
  }
  auto [effect, actor] = game().actor;
  return {reason, actor, effect, effect ? effect.GetHandler() : Card()};
}

void RaiseChange(EventCode code, Player player, int amount, const Cause& cause) {
  Raise({code, cause.card, player, amount, cause.effect, cause.reason, cause.player});
}

int ChangedDamage(Player player, int amount, const Cause& cause) {
  auto changed_by = [&](Effect effect) {
    return Bounded(
        ValueOf(effect, cause.effect, amount, cause.reason, cause.player, cause.card).number.value);
  };
  for (Effect effect : EffectsOn(player, EFFECT_CHANGE_DAMAGE)) {
    // Each effect works on the amount that the one before it left, so their order counts, and the
    // first 0 ends the damage at once.
    amount = changed_by(effect);
    if (amount == 0) return 0;
  }
  if (cause.reason & REASON_EFFECT) {
    for (Effect effect : EffectsOn(player, EFFECT_NO_EFFECT_DAMAGE)) {
      // A plain value cancels effect damage outright. A function cancels it only by giving 0, or
      // less, which Bounded turns into 0; any other result is dropped and the amount stays as it
      // was.
      if (!effect->value.IsFunction() || changed_by(effect) == 0) return 0;
    }
  }
  return amount;
}

// Returns the damage after changes, not the points that were there to lose: 1000 damage to a
// player with 300 leaves 0, yet 1000 is logged, raised and returned. Damage changed to 0 raises no
// event.
int Lose(Player player, int amount, const Cause& cause) {
  amount = ChangedDamage(player, amount, cause);
  if (amount == 0) return 0;
  int left = Adjusted(player, -amount);
  Log(player, " takes ", amount, " damage and has ", left, " Life Points");
  RaiseChange(EVENT_DAMAGE, player, amount, cause);
  return amount;
}

int Gain(Player player, int amount, const Cause& cause) {
  int total = Adjusted(player, amount);
  Log(player, " gains ", amount, " and has ", total, " Life Points");
  RaiseChange(EVENT_RECOVER, player, amount, cause);
  return amount;
}

// Damage is reflected once, then may become a gain, and only then is its amount changed.
int Inflict(Player player, int amount, const Cause& cause) {
  auto [reason, by, effect, card] = cause;
  bool reflected = AnyHolds(player, EFFECT_REFLECT_DAMAGE, effect, amount, reason, by, card);
  Player victim = reflected ? player.Opponent() : player;
  if (AnyHolds(victim, EFFECT_REVERSE_DAMAGE, effect, reason, by, card)) {
    // Goes straight to Gain, not Restore, so that EFFECT_REVERSE_RECOVER cannot turn the gain back
    // into damage.
    Gain(victim, amount, cause);
    return 0;
  }
  int taken = Lose(victim, amount, cause);
  // The result speaks for the player first named, who took nothing if the damage was reflected.
  return reflected ? 0 : taken;
}

int Restore(Player player, int amount, const Cause& cause) {
  if (!AnyHolds(player, EFFECT_REVERSE_RECOVER, cause.reason, cause.player)) {
    return Gain(player, amount, cause);
  }
  // Lose, not Inflict: the damage is neither reflected nor reversed again, though its amount can
  // still be changed.
  Lose(player, amount, cause);
  return 0;
}

int ChangedCost(Player player, int cost) {
  Effect paid_for = game().actor.effect;
  for (Effect effect : EffectsOn(player, EFFECT_LPCOST_CHANGE)) {
    // A cost of 0 does not end the loop, as a later effect may raise it again.
    cost = Bounded(ValueOf(effect, paid_for, player, cost).number.value);
  }
  return cost;
}

// The call of the EFFECT_LPCOST_REPLACE that takes the place of this payment.
std::optional<Call> CostReplacement(Player player, int cost) {
  if (game().index[EFFECT_LPCOST_REPLACE].empty()) return std::nullopt;
  Event payment = {EVENT_NONE, {}, player, cost, game().actor.effect, REASON_COST, player};
  for (Effect effect : ContinuousEffects(EFFECT_LPCOST_REPLACE)) {
    Call call = CallFor(effect, effect.GetHandlerPlayer(), payment);
    // The first effect with uses left and a passing condition is taken. No use is spent here, so
    // CheckLPCost and a rehearsal can ask without using it up.
    if (effect.CheckCountLimit(call.tp) && Passes(effect->condition, call)) return call;
  }
  return std::nullopt;
}

}  // namespace

int RehearsedPayments(Player player, const std::function<void()>& payments) {
  PerPlayer<int> taken;
  {
    const ScopedValue rehearsal(game().rehearsed_payments, &taken);
    payments();
  }
  return taken[player];
}

LifePointsSetAside::LifePointsSetAside(Player player, int points)
    : player_(player), points_(points) {
  // Added, not assigned, so that nested ones sum: 1000 outside and 500 inside hold back 1500, and
  // 1000 again once the inner one is gone.
  game().players[player_].set_aside += points_;
}

LifePointsSetAside::~LifePointsSetAside() { running_game->players[player_].set_aside -= points_; }

}  // namespace engine

using namespace engine;

int Duel::GetLP(Player player) {
  const PlayerState& state = game().players[player];
  return std::max(state.life_points - state.set_aside, 0);
}

void Duel::SetLP(Player player, int points) {
  UnwindIfEnded();
  RequireMayAct("SetLP");
  game().players[player].life_points = Bounded(points);
  Log(player, " now has ", GetLP(player), " Life Points");
}

int Duel::Damage(Player player, int amount, Reason reason, bool step) {
  RequireMayAct("Damage");
  int taken = amount > 0 ? Inflict(player, amount, CauseFor(player, reason)) : 0;
  // With `step` the events are left waiting, so that several changes can be made before RDComplete
  // flushes them together.
  if (!step) FlushEvents();
  return taken;
}

int Duel::Recover(Player player, int amount, Reason reason, bool step) {
  RequireMayAct("Recover");
  int gained = amount > 0 ? Restore(player, amount, CauseFor(player, reason)) : 0;
  if (!step) FlushEvents();
  return gained;
}

void Duel::RDComplete() {
  RequireMayAct("RDComplete");
  FlushEvents();
}

bool Duel::CheckLPCost(Player player, int cost) {
  cost = ChangedCost(player, cost);
  // A cost equal to the Life Points can be paid; a larger one needs a replacement, which is
  // offered the changed cost.
  return cost <= GetLP(player) || CostReplacement(player, cost);
}

void Duel::PayLPCost(Player player, int cost) {
  PerPlayer<int>* const rehearsal = game().rehearsed_payments;
  if (!rehearsal) RequireMayAct("PayLPCost");
  cost = ChangedCost(player, cost);
  if (cost <= 0) return;
  if (rehearsal) {
    int& taken = (*rehearsal)[player];
    if (!CostReplacement(player, cost)) taken = Bounded(std::int64_t{taken} + cost);
    return;
  }
  if (std::optional<Call> replacement = CostReplacement(player, cost)) {
    Log(replacement->e, " takes the place of a cost of ", cost, " Life Points");
    // Counted before the operation runs, so that a cost paid within it finds this use already
    // spent.
    replacement->e.UseCountLimit(replacement->tp);
    Perform(replacement->e->operation, *replacement);
    return;
  }
  int left = Adjusted(player, -cost);
  Log(player, " pays ", cost, " and has ", left, " Life Points");
  RaiseChange(EVENT_PAY_LPCOST, player, cost, {REASON_COST, player, game().actor.effect, {}});
  FlushEvents();
}
