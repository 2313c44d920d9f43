#pragma once

#include <exception>
#include <string>
#include <utility>

// A place in the source. As a default argument, Here() is the caller's place.
struct SourceLine {
  const char* file = nullptr;
  int line = 0;

  static constexpr SourceLine Here(const char* file = __builtin_FILE(),
                                   int line = __builtin_LINE()) {
    return {file, line};
  }
};

// A script's misuse of the interface. The engine catches it at the edge of the callback, reports
// it and goes on.
class ScriptError : public std::exception {
 public:
  explicit ScriptError(std::string message, SourceLine where = {})
      : message_(std::move(message)), where_(where) {}

  const char* what() const noexcept override { return message_.c_str(); }
  SourceLine where() const { return where_; }

 private:
  std::string message_;
  SourceLine where_;
};

// Stops a target whose selection found fewer cards than it asked for: the cost, or the activation
// itself, took them away after the probe had found them. No fault: the engine catches it at the
// edge of the callback, and the activation goes on with no target and declaring nothing.
class NothingToTarget : public std::exception {
 public:
  const char* what() const noexcept override { return "a selection of targets found nothing"; }
};

[[noreturn]] void ThrowScriptError(const char* message, SourceLine where = {});
