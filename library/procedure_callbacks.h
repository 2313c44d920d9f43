// The functions that cards hand to the procedures.
#pragma once

#include "script_api.h"

// A procedure's test of one card: any Filter, or a function of `(Card, const Call&)` where the
// effect or its player matters. An empty one accepts all.
class CallFilter {
 public:
  CallFilter() = default;
  template <class F>
  requires std::is_convertible_v<F, Filter> CallFilter(F test) : plain_(std::move(test)) {}
  template <class F>
  requires(!std::is_member_pointer_v<F> && !std::is_same_v<F, CallFilter> &&
           std::is_invocable_r_v<bool, const F&, Card, const Call&>) CallFilter(F test)
      : with_call_(std::move(test)) {}

  bool operator()(Card card, const Call& call) const {
    return with_call_ ? with_call_(card, call) : plain_(card);
  }

 private:
  Filter plain_;
  std::function<bool(Card, const Call&)> with_call_;
};

// A further test of a whole choice of materials for that monster.
using MaterialsCheck = std::function<Verdict(const Call& call, const Group& chosen, Card monster)>;
// Something done with the materials chosen for that monster.
using MaterialsStep = std::function<void(const Call& call, const Group& materials, Card monster)>;
