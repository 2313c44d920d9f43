// SIGHUP, SIGINT and SIGTERM during a run: it stops at the next point where a duel can be left,
// reports what it found so far and exits with 128 and the signal's number. A second signal ends
// the program at once, even while it waits to write its report.
#pragma once

#include <string>

namespace runner {

// While one lives, SIGHUP, SIGINT and SIGTERM are noted for Interruption() instead of ending the
// program; the next signal after the one noted ends it, killed by that signal. A signal that only
// echoes the first (the same signal from the same process within a second, as `timeout` sends one
// to the program and one to its group) is taken as the first, once.
class InterruptionWatch {
 public:
  InterruptionWatch();
  ~InterruptionWatch();
  InterruptionWatch(const InterruptionWatch&) = delete;
  InterruptionWatch& operator=(const InterruptionWatch&) = delete;
};

// The signal noted by the watch that lives, or 0.
int Interruption();
// "SIGHUP", "SIGINT" or "SIGTERM".
std::string SignalName(int signal);

}  // namespace runner
