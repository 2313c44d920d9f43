/*
 * Builds, copies and runs callbacks, matching the arguments of a call against the shape that the
 * function takes. RunFunction marks a probe before it enters the function. Enter, in the header,
 * turns to RunAsEffect when the shape is no prefix of what is offered. RunTargetTest compares
 * counts in the record that copies of a test share.
 */
#include "callback.h"

#include <string_view>

#include "probe_scope.h"

void ThrowScriptError(const char* message, SourceLine where) { throw ScriptError(message, where); }

Call Call::AsProbe() const {
  Call probe = *this;
  probe.chk = 0;
  return probe;
}

Call Call::With(Effect effect) const {
  Call other = *this;
  other.e = effect;
  return other;
}

Callback Callback::OfAnyShape(Forwarding function) {
  Callback callback;
  auto held = std::make_shared<Forwarding>(std::move(function));
  // The raw pointer is taken before the move below empties `held`; `held_` then keeps the object
  // alive for every copy of the callback.
  callback.target_.object = held.get();
  callback.held_ = std::move(held);
  // An empty shape matches whatever it is called with, which is handed on whole.
  callback.apply_ = [](Target target, std::span<const Argument> in) -> Answer {
    return {(*static_cast<const Forwarding*>(target.object))(in)};
  };
  return callback;
}

bool Callback::Accepts(const char* shape) const {
  std::string_view offered = shape, taken = shape_;
  // A function may leave off trailing parameters: offered "*C", a shape of "*" or "E" passes, but
  // "*CG" does not.
  return offered.starts_with(taken) || (taken == "E" && offered.starts_with('*'));
}

Callback Callback::WithTags(unsigned tags) const {
  Callback tagged = *this;
  tagged.tags_ |= tags;
  return tagged;
}

bool Callback::SameFile(const Callback& other) const {
  if (!where_.file || !other.where_.file) return false;
  // Equal pointers settle it quickly; the text is compared because one file name may be stored at
  // several addresses.
  return where_.file == other.where_.file || std::string_view(where_.file) == other.where_.file;
}

Answer Callback::RunFunction(std::span<const Argument> arguments) const {
  // Lives until the function returns or throws, so the scope covers the whole run.
  std::optional<ProbeScope> probing;
  if (IsProbe(arguments)) probing.emplace();
  return RunInScope(arguments);
}

// A callback that reached IsProbe() without having looked at the card and then failed was about to
// answer without it: the fault is told as that.
Answer Callback::RunTargetTest(std::span<const Argument> arguments, Entry entry,
                               Target target) const {
  const TargetTest& test = arguments[0].As<Call>().chkc;
  const unsigned looks = test.Looks(), probes = test.Probes();
  Answer answer;
  try {
    answer = Enter(arguments, entry, target);
  } catch (const ScriptError& error) {
    // The error passes unchanged if the card was looked at, or if IsProbe() was never reached
    // during this run.
    if (test.Looks() != looks || test.Probes() == probes) throw;
    throw ScriptError(std::string(TargetTest::kUnknowing) + ", and then " + error.what(),
                      error.where().file ? error.where() : where_);
  }
  if (test.Looks() == looks) throw ScriptError(TargetTest::kUnknowing, where_);
  return answer;
}

Answer Callback::RunAsEffect(std::span<const Argument> arguments, Entry entry,
                             Target target) const {
  std::string offered;
  for (const Argument& argument : arguments) offered += argument.kind();
  // Enter has already ruled out a plain prefix, so what passes here is an "E" shape offered a Call
  // first, which makes the cast below valid.
  if (!Accepts(offered.c_str())) {
    throw ScriptError("a callback that takes " + DescribeShape(shape_) + " is called with " +
                          DescribeShape(offered.c_str()),
                      where_);
  }
  // Refers to the effect inside the caller's Call, which outlives this run.
  const Argument effect = arguments[0].As<Call>().e;
  return entry(target, {&effect, 1});
}

namespace {

const char* NameOfKind(char kind) {
  constexpr std::pair<char, const char*> kNames[] = {
      {'*', "Call"},   {'E', "Effect"},     {'C', "Card"},     {'G', "Group"}, {'P', "Player"},
      {'R', "Reason"}, {'S', "SummonType"}, {'O', "Position"}, {'N', "number"}};
  for (auto [letter, name] : kNames) {
    if (letter == kind) return name;
  }
  return "object";
}

}  // namespace

// "*C" becomes "(Call, Card)", and an empty shape "()".
std::string DescribeShape(const char* shape) {
  std::string text = "(";
  for (const char* kind = shape; *kind; ++kind) {
    if (kind != shape) text += ", ";
    text += NameOfKind(*kind);
  }
  return text + ")";
}
