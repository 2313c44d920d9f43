// A card taking on the effects of another card's script.
#include "log.h"

namespace engine {
namespace {

// While it lives, the effects that the card registers count as one copy, with its reset.
class Copying {
 public:
  explicit Copying(const Game::Initialising& copy)
      : card_(copy.card),
        was_copying_(card_.IsStatus(STATUS_COPYING_EFFECT)),
        outer_(std::exchange(game().initialising, copy)) {
    card_.SetStatus(STATUS_COPYING_EFFECT, true);
  }
  Copying(const Copying&) = delete;
  ~Copying() {
    card_.SetStatus(STATUS_COPYING_EFFECT, was_copying_);
    game().initialising = outer_;
  }

 private:
  Card card_;
  bool was_copying_;
  Game::Initialising outer_;
};

}  // namespace
}  // namespace engine

using namespace engine;

int Card::CopyEffect(Passcode code, ResetFlags reset, int reset_count) const {
  if (reset == RESET_NONE) reset = RESET_EVENT | RESETS_STANDARD;
  const Module& module = game().ModuleOf(code);
  const int copy_id = ++game().last_copy_id;
  Copying copying({*this, copy_id, reset, reset_count});
  game().RunInitialEffect(module, *this);
  Log(*this, " copies the effects of ", code);
  return copy_id;
}
