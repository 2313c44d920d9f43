/*
 * Runs script callbacks on behalf of the engine and contains their errors. Consult, PassesPresent
 * and Perform lead to Invoke, which sets up a Running for the length of the call and turns a
 * ScriptError into a reported fault and an empty answer. The actor, the `consulting` count, the
 * frames and the assumptions are shared state in the game, restored by destructors and so also
 * when an exception passes. Operations that change the duel call RequireMayAct, which reads that
 * count.
 */
#include "callbacks.h"

#include "chain_links.h"
#include "log.h"
#include "probe_scope.h"

namespace engine {
namespace {

// Tested before the new frame is added, so 151 callbacks can be nested and the next one throws.
constexpr std::size_t kDeepestCallbacks = 150;

// The state of the engine while one callback runs. What the callback assumed ends with it.
class Running {
 public:
  // A callback that consults, or is asked as a probe, may not act.
  Running(Game& game, bool consults, Actor actor, SourceLine where)
      : game_(game),
        outer_(game.actor),
        assumptions_(game.assumptions.size()),
        consults_(consults) {
    game_.actor = actor;
    // A count and not a flag: a Perform nested inside a Consult adds 0, and so is still forbidden
    // to act.
    game_.consulting += consults_;
    game_.frames.push_back({actor.effect, where});
  }
  Running(const Running&) = delete;
  ~Running() {
    game_.frames.pop_back();
    game_.consulting -= consults_;
    game_.actor = outer_;
    // Shrinks only. If the callback left fewer assumptions than it found, a plain resize would add
    // blank ones.
    if (game_.assumptions.size() > assumptions_) game_.assumptions.resize(assumptions_);
  }

 private:
  Game& game_;
  Actor outer_;
  std::size_t assumptions_;
  bool consults_;
};

}  // namespace

Acting::Acting(Effect effect, Player player) : outer_(game().actor) {
  game().actor = {effect, player};
}

Acting::~Acting() { running_game->actor = outer_; }

Player ActingPlayerOr(Player usual) { return RealOr(game().actor.player, usual); }

Cause CauseOfActor() {
  const auto [effect, player] = game().actor;
  return {effect ? REASON_EFFECT : REASON_RULE, player, effect, {}};
}

Answer Invoke(Purpose purpose, Actor actor, const Callback& callback,
              std::span<const Argument> arguments) {
  Game& duel = game();
  if (duel.ended) throw DuelOver{};
  if (duel.frames.size() > kDeepestCallbacks) throw EndlessLoop{"callbacks that call each other"};
  ++duel.invocations;
  const SourceLine where = callback.where();
  try {
    // Lives inside the try block, so the outer actor and count are back before a handler below
    // runs.
    const Running running(duel, purpose == Purpose::Consult || Callback::IsProbe(arguments), actor,
                          where);
    return callback.IsFunction() ? callback.RunInScope(arguments) : callback.Run(arguments);
  } catch (const ScriptError& error) {
    ReportFault(actor.effect, error, where);
    return {};
  } catch (const NothingToTarget&) {
    // A mere question without targets just gets the empty answer; a real performance also has to
    // be left.
    if (purpose == Purpose::Perform) LeaveWithoutTargets();
    return {};
  }
}

bool PassesPresent(const Callback& test, const Call& call) {
  const Argument argument = call;
  return static_cast<bool>(Invoke(Purpose::Consult, {call.e, call.tp}, test, {&argument, 1}));
}

Answer Perform(const Callback& callback, const Call& call) {
  // An absent step counts as done, without a call to Invoke.
  if (!callback) return {true};
  const Argument argument = call;
  return Invoke(Purpose::Perform, {call.e, call.tp}, callback, {&argument, 1});
}

void RequireMayAct(const char* operation) {
  if (game().consulting > 0) {
    // Thrown inside a callback, this ends up in the nearest Invoke, which reports it and answers
    // in the callback's place.
    throw ScriptError(std::string(operation) + " in a probe, a condition or a value");
  }
}

void ReportFault(Effect effect, const ScriptError& error, SourceLine callback) {
  // Without an effect, the fault is laid to the card being initialised, or to passcode 0 if there
  // is none.
  Card card = effect ? effect->owner : game().initialising.card;
  Fault fault = {.passcode = card ? card->printed.code : 0,
                 .effect = effect ? Describe(effect) : "initial_effect",
                 .message = error.what(),
                 .where = error.where().file ? error.where() : callback};
  Log("error: ", fault.Text());
  ++game().faults;
  game().observer.Faulted(fault);
}

std::string Fault::Text() const {
  std::string text = "c" + std::to_string(passcode) + ", " + effect + ": " + message;
  if (where.file) text += std::string(" (") + where.file + ":" + std::to_string(where.line) + ")";
  return text;
}

}  // namespace engine

ProbeScope::ProbeScope() { ++engine::game().consulting; }

ProbeScope::~ProbeScope() { --engine::running_game->consulting; }

AssumptionScope::AssumptionScope() : kept_(engine::game().assumptions.size()) {}

AssumptionScope::~AssumptionScope() {
  auto& assumptions = engine::running_game->assumptions;
  // Drops what was assumed within the scope and keeps what was there before, as Running does.
  if (assumptions.size() > kept_) assumptions.resize(kept_);
}

Effect Duel::GetReasonEffect() { return engine::game().actor.effect; }

Player Duel::GetReasonPlayer() { return engine::game().actor.player; }
