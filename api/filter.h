#pragma once

#include <functional>
#include <utility>

#include "card.h"

// A test of one card: a function, a lambda or `&Card::IsFaceup`. An empty filter accepts all.
class Filter {
 public:
  Filter() = default;
  Filter(bool (*test)(Card)) : test_(test) {}
  Filter(bool (Card::*test)() const) : test_(test) {}
  template <class F>
  requires(std::is_class_v<F> && !std::is_same_v<F, Filter> &&
           std::is_invocable_r_v<bool, const F&, Card>) Filter(F test)
      : test_(std::move(test)) {}

  explicit operator bool() const { return static_cast<bool>(test_); }
  bool operator()(Card card) const { return !test_ || test_(card); }

 private:
  std::function<bool(Card)> test_;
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
