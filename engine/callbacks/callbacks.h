// The edge between the engine and the scripts. Every callback is called through here: it sets who
// is acting, catches a ScriptError, reports it, and answers 0 in the callback's place.
#pragma once

#include "state.h"

namespace engine {

// The effect being applied and the player behind it; the reason of whatever happens meanwhile.
struct Actor {
  Effect effect;
  Player player;
};

// Sets game().actor for a scope.
class Acting {
 public:
  Acting(Effect effect, Player player);
  Acting(const Acting&) = delete;
  ~Acting();

 private:
  Actor outer_;
};

// The acting player, or `usual` while the rules act.
Player ActingPlayerOr(Player usual);
// REASON_EFFECT with the acting effect, or REASON_RULE when there is none.
Cause CauseOfActor();

enum class Purpose {
  Consult,  // only answers: moving a card, changing Life Points or asking a player is an error
  Perform,
};

Answer Invoke(Purpose purpose, Actor actor, const Callback& callback,
              std::span<const Argument> arguments);

// A question to a lasting effect, which is passed first: Consult(e, e->value, card).
template <class... Ts>
Answer Consult(Effect effect, const Callback& callback, const Ts&... rest) {
  if (!callback.IsFunction()) return callback.Run({});
  const Argument arguments[] = {effect, rest...};
  return Invoke(Purpose::Consult, {effect, effect.GetHandlerPlayer()}, callback, arguments);
}

// The effect's value for those arguments; 0 when it has none.
template <class... Ts>
Answer ValueOf(Effect effect, const Ts&... rest) {
  return Consult(effect, effect->value, rest...);
}

// Whether a test that may be absent lets it through: Passes(e, e->target, card).
template <class... Ts>
bool Passes(Effect effect, const Callback& test, const Ts&... rest) {
  return !test || Consult(effect, test, rest...);
}

// A condition, a probe or a target test that is there, as the call's `chk` says.
bool PassesPresent(const Callback& test, const Call& call);
// A condition, a probe or a target test, as the call's `chk` says. True when it is absent, which
// most are, and which is told in line.
inline bool Passes(const Callback& test, const Call& call) {
  return !test || PassesPresent(test, call);
}
// A cost, target or operation for real. True when it is absent.
Answer Perform(const Callback& callback, const Call& call);

// Every operation that moves a card, changes Life Points or asks a player calls this first.
void RequireMayAct(const char* operation);

void ReportFault(Effect effect, const ScriptError& error, SourceLine callback = {});

}  // namespace engine
