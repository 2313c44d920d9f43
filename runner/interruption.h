// SIGINT and SIGTERM during a run: it stops at the next point where a duel can be left, reports
// what it found so far and exits with 128 and the signal's number.
#pragma once

#include <string>

namespace runner {

// While one lives, SIGINT and SIGTERM are noted for Interruption() instead of ending the program.
class InterruptionWatch {
 public:
  InterruptionWatch();
  ~InterruptionWatch();
  InterruptionWatch(const InterruptionWatch&) = delete;
  InterruptionWatch& operator=(const InterruptionWatch&) = delete;
};

// The signal noted by the watch that lives, or 0.
int Interruption();
// "SIGINT" or "SIGTERM".
std::string SignalName(int signal);

}  // namespace runner
