// Changes of state that last for a scope, and so are undone when an error unwinds it.
#pragma once

#include <type_traits>
#include <utility>
#include <vector>

#include "engine_only.h"

namespace engine {

template <class T>
class ScopedValue {
 public:
  ScopedValue(T& variable, std::type_identity_t<T> value)
      : variable_(variable), outer_(std::exchange(variable, std::move(value))) {}
  ScopedValue(const ScopedValue&) = delete;
  ~ScopedValue() { variable_ = std::move(outer_); }

 private:
  T& variable_;
  T outer_;
};

template <class T>
class ScopedPush {
 public:
  ScopedPush(std::vector<T>& stack, std::type_identity_t<T> item) : stack_(stack) {
    stack_.push_back(std::move(item));
  }
  ScopedPush(const ScopedPush&) = delete;
  ~ScopedPush() { stack_.pop_back(); }

 private:
  std::vector<T>& stack_;
};

}  // namespace engine
