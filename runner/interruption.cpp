#include "interruption.h"

#include <signal.h>

#include <atomic>

namespace runner {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM};

std::atomic<int> received = 0;
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may only touch this");

struct sigaction before[std::size(kSignals)];

void Note(int signal) { received.store(signal); }

}  // namespace

InterruptionWatch::InterruptionWatch() {
  received = 0;
  struct sigaction noting = {};
  noting.sa_handler = Note;
  // A second signal is noted as the first: `timeout` sends one to the program and one to its group.
  // A write that waits on a full pipe goes on after the signal, so that the report still gets out.
  noting.sa_flags = SA_RESTART;
  sigemptyset(&noting.sa_mask);
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    sigaction(kSignals[i], nullptr, &before[i]);
    // A signal that the program was started to ignore stays ignored.
    if (before[i].sa_handler != SIG_IGN) sigaction(kSignals[i], &noting, nullptr);
  }
}

InterruptionWatch::~InterruptionWatch() {
  for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &before[i], nullptr);
  received = 0;
}

int Interruption() { return received.load(std::memory_order_relaxed); }

std::string SignalName(int signal) { return signal == SIGINT ? "SIGINT" : "SIGTERM"; }

}  // namespace runner
