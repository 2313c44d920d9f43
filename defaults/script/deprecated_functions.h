// The names that older scripts use, made from the table in deprecated_names.inc. Each either warns
// and still works, or raises an error that says what to use. Not part of card_script.h.
#pragma once

#include "library.h"

namespace retired {

// Prints the stack trace, then the warning.
void Warn(const char* warning);

// Made from the first argument of a call, whatever it is, to learn where the call was written.
struct CallSite {
  CallSite(SourceLine where) : where(where) {}
  template <class T>
  CallSite(const T&, SourceLine where = SourceLine::Here()) : where(where) {}

  SourceLine where;
};

// Stands for any result, so that a script that uses a deleted name builds and can be told.
struct NoResult {
  template <class T>
  operator T() const {
    return {};
  }
};

// A name that raises its error when it is called, directly or as a filter or a callback.
struct Gone {
  const char* error;

  template <class... Rest>
  [[noreturn]] NoResult operator()(CallSite first = SourceLine::Here(), const Rest&...) const {
    ThrowScriptError(error, first.where);
  }
  operator Callback() const;
};

}  // namespace retired

// clang-format off
#define WRAPPED(name, advice)                                                     \
  namespace Duel {                                                                \
  template <class... Arguments>                                                   \
  auto name(Arguments&&... arguments) {                                           \
    retired::Warn("Duel." #name " is deprecated and will be removed. " advice);   \
    return unwrapped::name(std::forward<Arguments>(arguments)...);                \
  }                                                                               \
  }
#define WARN_OF_ALIAS(name, replacement) \
  retired::Warn("Auxiliary." #name " is deprecated, use Cost." #replacement " instead.")
#define COST_ALIAS(name, replacement)                                             \
  namespace aux {                                                                 \
  inline bool name(const Call& call) {                                            \
    WARN_OF_ALIAS(name, replacement);                                             \
    return Cost::replacement(call);                                               \
  }                                                                               \
  }
#define MAKER_ALIAS(name, replacement)                                            \
  namespace aux {                                                                 \
  template <class... Arguments>                                                   \
  Callback name(Arguments&&... arguments) {                                       \
    WARN_OF_ALIAS(name, replacement);                                             \
    return Cost::replacement(std::forward<Arguments>(arguments)...);              \
  }                                                                               \
  }
#define GONE(name, error) \
  namespace aux { inline constexpr retired::Gone name = {"Auxiliary." #name error}; }
#define DELETED(name, replacement) GONE(name, " was deleted. Use " replacement " instead.")
#define REMOVED(name, advice) GONE(name, " was removed. " advice)
// The method itself has to be declared in Card.
#define DELETED_METHOD(name, replacement)                                         \
  namespace retired::of_card {                                                    \
  inline constexpr Gone name = {"Card." #name " was deleted. Use " replacement " instead."}; \
  }
// clang-format on

#include "deprecated_names.inc"

#undef WRAPPED
#undef WARN_OF_ALIAS
#undef COST_ALIAS
#undef MAKER_ALIAS
#undef GONE
#undef DELETED
#undef REMOVED
#undef DELETED_METHOD
