// What the library's procedures need to keep an answer that no script had a say in. Not for cards.
#pragma once

#include <cstdint>

namespace Duel {

// The callbacks that the engine has run so far in this duel, and how many of them are running now,
// one inside another.
struct CallbacksRun {
  std::uint64_t count = 0;
  int running = 0;
};
CallbacksRun GetCallbacksRun();

}  // namespace Duel
