// Changes of state that last for a scope, and so are undone when an error unwinds it.
#pragma once

#include <type_traits>
#include <utility>
#include <vector>

#include "engine_only.h"
#include "thread_end.h"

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

// A list for one scope, which hands its room on to the next: for the snapshots and collections
// that each decision makes by the hundred. Each thread keeps a few.
template <class T>
class KeptList {
 public:
  KeptList() {
    const auto make = [] {
      auto made = std::make_unique<Spares>();
      made->reserve(kMost);
      return made;
    };
    if (Spares* spares = spares_.Get(make); spares && !spares->empty()) {
      items_ = std::move(spares->back());
      spares->pop_back();
    }
  }
  KeptList(KeptList&& other) : items_(std::move(other.items_)) {}
  KeptList(const KeptList&) = delete;
  // Hands the room on without allocating: the thread's list of spares has room for all of them.
  ~KeptList() {
    Spares* spares = spares_.Made();
    if (!spares || items_.capacity() == 0 || items_.capacity() > kLargest ||
        spares->size() == kMost) {
      return;
    }
    items_.clear();
    spares->push_back(std::move(items_));
  }

  std::vector<T>& operator*() { return items_; }
  std::vector<T>* operator->() { return &items_; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
#ifdef __SANITIZE_ADDRESS__
  static constexpr std::size_t kMost =
      0;  // so that the sanitizer still sees a list used after its end
#else
  static constexpr std::size_t kMost = 32;
#endif
  static constexpr std::size_t kLargest = 256;

  // The thread's, with room for all of them. Freed as the thread ends: null after that.
  using Spares = std::vector<std::vector<T>>;
  static constinit inline thread_local ThreadOwned<Spares> spares_;

  std::vector<T> items_;
};

}  // namespace engine
