#pragma once

#include <any>
#include <memory>
#include <span>
#include <string>

#include "group.h"

// The card that a target test asks about: whether it is a valid target of the effect. A callback
// that is asked one looks at the card (tests it, compares it or hands it on) before it answers; one
// that answers without having looked is a ScriptError, since its answer would not be about the
// card. A copy shares its original's record, so a callback that hands the test on has looked at it
// when the callback that it hands it to has.
class TargetTest {
 public:
  static constexpr const char* kUnknowing =
      "a target test (chkc) is answered without looking at the card that it asks about";

  TargetTest() = default;
  TargetTest(Card card) : card_(card) {
    if (card) record_ = std::make_shared<Record>();
  }

  // Each of these is a look.
  explicit operator bool() const { return Look(), static_cast<bool>(card_); }
  operator Card() const { return Look(), card_; }
  const Card* operator->() const { return Look(), &card_; }

  // For the caller of a callback, without looking: whether a card is asked about, and the number
  // of looks and of probe questions so far.
  bool Asks() const { return record_ != nullptr; }
  unsigned Looks() const { return record_ ? record_->looks : 0; }
  unsigned Probes() const { return record_ ? record_->probes : 0; }
  void NoteProbe() const {
    if (record_) ++record_->probes;
  }

 private:
  struct Record {
    unsigned looks = 0;
    unsigned probes = 0;
  };
  void Look() const {
    if (record_) ++record_->looks;
  }

  Card card_;
  std::shared_ptr<Record> record_;
};

// What a condition, cost, target or operation is called with. A script may build one, or change a
// copy, to run another effect's callback.
struct Call {
  Effect e;
  Player tp;  // who uses the effect
  // The event: its cards, player and value, and the effect, reason and player behind it.
  Group eg = {};
  Player ep = PLAYER_NONE;
  int ev = 0;
  Effect re = {};
  Reason r = REASON_NONE;
  Player rp = PLAYER_NONE;
  int chk = 1;           // 0 asks a cost or target whether it could be carried out
  TargetTest chkc = {};  // asks a target whether this card is a valid target
  Card c = {};           // the card of a summon procedure
  std::any extra = {};   // one further argument, by agreement between caller and callback
  int event_id = 0;      // the id of the event, or 0 where there is none

  // Also true in a target test, whose card the callback looks at first.
  bool IsProbe() const {
    if (chk != 0) return false;
    chkc.NoteProbe();
    return true;
  }
  Card Handler() const { return e.GetHandler(); }
  Player Opponent() const { return tp.Opponent(); }
  Call AsProbe() const;
  Call With(Effect effect) const;
};

// One argument of a callback. `kKind<T>` is the letter that stands for its type in a shape.
class Argument {
 public:
  template <class T>
  static constexpr char kKind = std::is_same_v<T, Call>            ? '*'
                                : std::is_same_v<T, Effect>        ? 'E'
                                : std::is_same_v<T, Card>          ? 'C'
                                : std::is_same_v<T, Group>         ? 'G'
                                : std::is_same_v<T, Player>        ? 'P'
                                : std::is_same_v<T, Reason>        ? 'R'
                                : std::is_same_v<T, SummonType>    ? 'S'
                                : std::is_same_v<T, Position>      ? 'O'
                                : std::is_convertible_v<T, Number> ? 'N'
                                                                   : 'X';

  // Refers to an object rather than copying it, so it lasts only for the call.
  template <class T>
  Argument(const T& value) : kind_(kKind<T>) {
    if constexpr (std::is_convertible_v<T, Number>) {
      number_ = value;
    } else {
      object_ = &value;
      if constexpr (kKind<T> == 'X') type_ = &typeid(T);
    }
  }
  // An object that ends with the expression that makes it would be gone before the call.
  template <class T>
  requires(!std::is_convertible_v<T, Number>) Argument(const T&&)
  = delete;

  char kind() const { return kind_; }

  template <class T>
  decltype(auto) As() const {
    if constexpr (std::is_convertible_v<T, Number>) {
      return number_.As<T>();
    } else {
      if constexpr (kKind<T> == 'X') {
        if (*type_ != typeid(T)) ThrowScriptError("a callback takes an argument of another type");
      }
      return *static_cast<const T*>(object_);
    }
  }

 private:
  char kind_;
  Number number_;
  const void* object_ = nullptr;
  const std::type_info* type_ = nullptr;
};

// What a callback answered: a number, or an object such as a Group or a struct of several results.
struct Answer {
  Number number = {};
  std::any object = {};

  explicit operator bool() const { return number.value != 0; }
  int Int() const { return number.As<int>(); }
  template <class T>
  T As() const {
    return number.As<T>();
  }
  template <class T>
  const T* Object() const {
    return std::any_cast<T>(&object);
  }
};

// What a cost is known to do, for the cards that ask.
enum CostTag : unsigned {
  COST_UNTAGGED = 0,
  COST_SELF_DISCARD = 0x1,
  COST_SELF_TOGRAVE = 0x2,
  COST_SELF_CHANGE_POSITION = 0x4,
  COST_DETACH = 0x8,
  // It asks itself that a Main Monster Zone of its player's will be free once it is paid.
  COST_LEAVES_ROOM = 0x10,
};

// An effect's condition, cost, target, operation or value: absent, a number, or a function.
//
// A function's parameter types are its shape. It may leave off trailing parameters of the shape
// that it is called with, and `(Effect)` serves wherever a Call is passed. Any other mismatch is a
// ScriptError. A lambda captures by value, and names its parameter types (no `auto`).
class Callback {
 public:
  Callback() = default;

  template <class T>
  requires std::is_convertible_v<T, Number> Callback(T number) : number_(number), constant_(true) {}

  template <class F>
  requires(!std::is_same_v<F, Callback> && requires(F f) { std::function{f}; })
      Callback(F function, SourceLine where = SourceLine::Here())
      : where_(where) {
    if constexpr (requires { function.tags; }) tags_ = function.tags;
    Hold(std::move(function), static_cast<decltype(std::function{function})*>(nullptr));
  }

  // One that takes whatever it is called with, to hand it on.
  using Forwarding = std::function<bool(std::span<const Argument>)>;
  static Callback OfAnyShape(Forwarding function);

  explicit operator bool() const { return constant_ || apply_; }
  bool IsFunction() const { return apply_ != nullptr; }
  bool Answers() const { return answers_; }  // false for a function that returns nothing
  const char* shape() const { return shape_; }
  bool Accepts(const char* shape) const;
  SourceLine where() const { return where_; }
  unsigned tags() const { return tags_; }
  Callback WithTags(unsigned tags) const;
  // Made at the same place of the same kind, with the same number: what two copies of a card get.
  // A function that is not known by its source line is like no other.
  bool IsLike(const Callback& other) const {
    if (!apply_ || !other.apply_) {
      return !apply_ && !other.apply_ && constant_ == other.constant_ &&
             number_.value == other.number_.value;
    }
    // The shape is kept once for each return type and list of parameters.
    return where_.line == other.where_.line && shape_ == other.shape_ && tags_ == other.tags_ &&
           SameFile(other);
  }

  // An absent callback answers 0, a number answers itself.
  Answer Run(std::span<const Argument> arguments) const {
    if (!apply_) return {number_};
    return RunFunction(arguments);
  }
  // Whether a call with these arguments is a probe, which may not act.
  static bool IsProbe(std::span<const Argument> arguments) {
    return !arguments.empty() && arguments[0].kind() == '*' && arguments[0].As<Call>().chk == 0;
  }
  // Runs a function as Run does, for a caller that keeps a probe from acting itself, as the engine
  // does for every callback that it runs.
  Answer RunInScope(std::span<const Argument> arguments) const {
    // The function may replace itself on its effect while it runs, so what is called is taken
    // first, and a function object is kept alive until it returns.
    const Entry entry = apply_;
    const Target target = target_;
    std::shared_ptr<const void> keep;
    if (held_) keep = held_;
    if (IsProbe(arguments) && arguments[0].As<Call>().chkc.Asks()) {
      return RunTargetTest(arguments, entry, target);
    }
    return Enter(arguments, entry, target);
  }
  template <class... Ts>
  Answer operator()(const Ts&... values) const {
    const Argument arguments[] = {values...};
    return Run(arguments);
  }

 private:
  // What `apply_` is handed: the function object that the callback holds, or a plain function.
  union Target {
    const void* object;
    void (*function)();
  };
  using Entry = Answer (*)(Target, std::span<const Argument>);

  template <class R, class... Ps>
  struct Signature {
    static constexpr char kShape[] = {Argument::kKind<std::remove_cvref_t<Ps>>..., '\0'};
  };

  template <class R, class... Ps, class F, std::size_t... I>
  static Answer Apply(F& function, [[maybe_unused]] const Argument* in, std::index_sequence<I...>) {
    if constexpr (std::is_void_v<R>) {
      function(in[I].template As<std::remove_cvref_t<Ps>>()...);
      return {};
    } else if constexpr (std::is_same_v<R, Answer>) {
      return function(in[I].template As<std::remove_cvref_t<Ps>>()...);
    } else if constexpr (std::is_convertible_v<R, Number>) {
      return {function(in[I].template As<std::remove_cvref_t<Ps>>()...)};
    } else {
      return {1, function(in[I].template As<std::remove_cvref_t<Ps>>()...)};
    }
  }

  // A plain function, and a lambda that captures nothing, is called through its pointer; any other
  // function object is held once, shared by the copies of the callback, and called directly.
  template <class F, class R, class... Ps>
  void Hold(F function, std::function<R(Ps...)>*) {
    using Pointer = R (*)(Ps...);
    static_assert(!std::is_same_v<R, Effect> && !std::is_same_v<R, Verdict>, "return a bool");
    if constexpr (std::is_convertible_v<F, Pointer>) {
      HoldPlain<R, Ps...>(static_cast<Pointer>(function));
    } else {
      if constexpr (std::is_same_v<F, std::function<R(Ps...)>>) {
        if (!function) return;
        if (const Pointer* plain = function.template target<Pointer>()) {
          return HoldPlain<R, Ps...>(*plain);
        }
      }
      auto held = std::make_shared<F>(std::move(function));
      target_.object = held.get();
      held_ = std::move(held);
      apply_ = [](Target target, std::span<const Argument> in) {
        F& called = *static_cast<F*>(const_cast<void*>(target.object));
        return Apply<R, Ps...>(called, in.data(), std::index_sequence_for<Ps...>{});
      };
      shape_ = Signature<R, Ps...>::kShape;
      answers_ = !std::is_void_v<R>;
    }
  }

  template <class R, class... Ps>
  void HoldPlain(R (*function)(Ps...)) {
    if (!function) return;
    target_.function = reinterpret_cast<void (*)()>(function);
    apply_ = [](Target target, std::span<const Argument> in) {
      auto called = reinterpret_cast<R (*)(Ps...)>(target.function);
      return Apply<R, Ps...>(called, in.data(), std::index_sequence_for<Ps...>{});
    };
    shape_ = Signature<R, Ps...>::kShape;
    answers_ = !std::is_void_v<R>;
  }

  Answer Enter(std::span<const Argument> arguments, Entry entry, Target target) const {
    std::size_t matched = 0;
    while (matched < arguments.size() && shape_[matched] == arguments[matched].kind()) ++matched;
    if (shape_[matched] == '\0') return entry(target, arguments);
    return RunAsEffect(arguments, entry, target);
  }
  Answer RunTargetTest(std::span<const Argument> arguments, Entry entry, Target target) const;
  Answer RunFunction(std::span<const Argument> arguments) const;
  Answer RunAsEffect(std::span<const Argument> arguments, Entry entry, Target target) const;
  bool SameFile(const Callback& other) const;

  Target target_ = {};
  Entry apply_ = nullptr;             // null for an absent callback or a number
  std::shared_ptr<const void> held_;  // the function object, if it is not a plain function
  const char* shape_ = "";
  Number number_;
  SourceLine where_;
  unsigned tags_ = COST_UNTAGGED;
  bool constant_ = false;
  bool answers_ = true;
};

// A shape in words, for messages: "(Effect, Card)".
std::string DescribeShape(const char* shape);

// A category, a property, a target and an operation that belong together. See Effect::Does.
struct Action {
  // What the probe of its target answers. An effect that starts by itself (a forced trigger, a
  // forced quick effect, a FLIP effect that does not ask) starts even when it will find nothing to
  // act on, so unless the action says otherwise its probe passes there and asks elsewhere.
  // `kPasses` passes wherever it is given, `kAsks` asks even there. A target test (`chkc`) is
  // always answered.
  enum class Probe : unsigned char { kByEffect, kPasses, kAsks };

  Category category = CATEGORY_NONE;
  EffectFlag property = EFFECT_FLAG_NONE;
  Callback target = {};
  Callback operation = {};
  Probe probe = Probe::kByEffect;
};
