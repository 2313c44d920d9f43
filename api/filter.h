#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

#include "card.h"

// A test of one card: a function, a lambda or `&Card::IsFaceup`. An empty filter accepts all.
// Filters are made and copied at nearly every question a duel asks, so a small test that copies
// as plain bytes (a function, a member function, a lambda that captures a few numbers, cards or
// pointers) is held in place and called through one pointer; any other is held by a
// std::function.
class Filter {
 public:
  Filter() {}
  Filter(bool (*test)(Card)) {
    if (test) Hold(test);
  }
  Filter(bool (Card::*test)() const) {
    if (test) Hold([test](Card card) { return (card.*test)(); });
  }
  template <class F>
  requires(std::is_class_v<F> && !std::is_same_v<F, Filter> &&
           std::is_invocable_r_v<bool, const F&, Card>) Filter(F test) {
    if constexpr (kFitsInPlace<F>) {
      Hold(std::move(test));
    } else {
      std::function<bool(Card)> held(std::move(test));
      if (held) {
        new (&held_) std::function<bool(Card)>(std::move(held));
        by_function_ = true;
        test_ = [](const Filter& self, Card card) { return self.held_(card); };
      }
    }
  }
  Filter(const Filter& other) { CopyFrom(other); }
  Filter(Filter&& other) noexcept { MoveFrom(std::move(other)); }
  Filter& operator=(const Filter& other) {
    if (this != &other) {
      Reset();
      CopyFrom(other);
    }
    return *this;
  }
  Filter& operator=(Filter&& other) noexcept {
    if (this != &other) {
      Reset();
      MoveFrom(std::move(other));
    }
    return *this;
  }
  ~Filter() { Reset(); }

  explicit operator bool() const { return test_ != nullptr; }
  bool operator()(Card card) const { return !test_ || test_(*this, card); }

 private:
  static constexpr std::size_t kRoom = sizeof(std::function<bool(Card)>);
  template <class F>
  static constexpr bool kFitsInPlace =
      sizeof(F) <= kRoom && alignof(F) <= alignof(std::function<bool(Card)>) &&
      std::is_trivially_copyable_v<F>&& std::is_trivially_destructible_v<F>;

  template <class F>
  void Hold(F test) {
    static_assert(kFitsInPlace<F>);
    new (room_) F(std::move(test));
    test_ = [](const Filter& self, Card card) -> bool {
      return (*std::launder(reinterpret_cast<const F*>(self.room_)))(card);
    };
  }
  void CopyFrom(const Filter& other) {
    test_ = other.test_;
    by_function_ = other.by_function_;
    if (by_function_) {
      new (&held_) std::function<bool(Card)>(other.held_);
    } else if (test_) {
      std::memcpy(room_, other.room_, kRoom);
    }
  }
  void MoveFrom(Filter&& other) {
    test_ = other.test_;
    by_function_ = other.by_function_;
    if (by_function_) {
      new (&held_) std::function<bool(Card)>(std::move(other.held_));
    } else if (test_) {
      std::memcpy(room_, other.room_, kRoom);
    }
  }
  void Reset() {
    if (by_function_) held_.~function();
    by_function_ = false;
    test_ = nullptr;
  }

  bool (*test_)(const Filter&, Card) = nullptr;
  union {
    alignas(std::function<bool(Card)>) unsigned char room_[kRoom];
    std::function<bool(Card)> held_;
  };
  bool by_function_ = false;
};

// A number read from a card: a function, a lambda or `&Card::GetLevel`.
class Measure {
 public:
  template <class T>
  Measure(T (Card::*read)() const) : read_(read) {}
  template <class F>
  requires(!std::is_member_pointer_v<F> && !std::is_same_v<F, Measure> &&
           std::is_invocable_r_v<Number, const F&, Card>) Measure(F read)
      : read_(std::move(read)) {}

  std::int64_t operator()(Card card) const { return read_(card).value; }

 private:
  std::function<Number(Card)> read_;
};
