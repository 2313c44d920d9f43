#include "interruption.h"

#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>

namespace runner {
namespace {

constexpr int kSignals[] = {SIGHUP, SIGINT, SIGTERM};

// How long after the first signal the same one from the same sender is only its echo.
constexpr std::int64_t kEchoNanoseconds = 1'000'000'000;

// All that a signal handler may touch: the first signal, with the process that sent it (if one
// sent it with kill) in the high half, and when it came; and whether its echo came.
std::atomic<std::uint64_t> first = 0;
std::atomic<std::int64_t> first_at = 0;
std::atomic<bool> echoed = false;
static_assert(std::atomic<std::uint64_t>::is_always_lock_free &&
                  std::atomic<std::int64_t>::is_always_lock_free &&
                  std::atomic<bool>::is_always_lock_free,
              "a signal handler may only touch these");

struct sigaction before[std::size(kSignals)];

std::int64_t Now() {
  timespec now = {};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// Dies of the signal, as the program would have without the watch.
[[noreturn]] void EndAtOnce(int signal) {
  struct sigaction usual = {};
  usual.sa_handler = SIG_DFL;
  sigemptyset(&usual.sa_mask);
  sigaction(signal, &usual, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  // The signal is held while its handler runs; raised and let through, it ends the program.
  raise(signal);
  pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  // Not reached, unless something holds the signal still.
  _exit(128 + signal);
}

// Another thread may handle a signal while one notes the first: until it has noted the time, the
// first came just now.
void Note(int signal, siginfo_t* info, void*) {
  const pid_t from = info && info->si_code == SI_USER ? info->si_pid : 0;
  const std::uint64_t noted =
      std::uint64_t{static_cast<std::uint32_t>(from)} << 32 | static_cast<std::uint32_t>(signal);
  std::uint64_t earlier = 0;
  if (first.compare_exchange_strong(earlier, noted)) {
    first_at.store(Now());
    return;
  }
  const std::int64_t at = first_at.load();
  const bool is_echo = earlier == noted && from != 0 && (at == 0 || Now() - at < kEchoNanoseconds);
  if (is_echo && !echoed.exchange(true)) return;
  EndAtOnce(signal);
}

}  // namespace

InterruptionWatch::InterruptionWatch() {
  first = 0;
  first_at = 0;
  echoed = false;
  struct sigaction noting = {};
  noting.sa_sigaction = Note;
  // A write that waits on a full pipe goes on after the first signal, so that the report still
  // gets out; only a second one ends it.
  noting.sa_flags = SA_RESTART | SA_SIGINFO;
  sigemptyset(&noting.sa_mask);
  // Within a thread, the handler is not interrupted by another of these signals.
  for (int signal : kSignals) sigaddset(&noting.sa_mask, signal);
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    sigaction(kSignals[i], nullptr, &before[i]);
    // A signal that the program was started to ignore, as under nohup, stays ignored.
    if (before[i].sa_handler != SIG_IGN) sigaction(kSignals[i], &noting, nullptr);
  }
}

InterruptionWatch::~InterruptionWatch() {
  for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &before[i], nullptr);
  first = 0;
}

int Interruption() { return static_cast<int>(first.load(std::memory_order_relaxed) & 0xffff'ffff); }

std::string SignalName(int signal) {
  switch (signal) {
    case SIGHUP:
      return "SIGHUP";
    case SIGINT:
      return "SIGINT";
    default:
      return "SIGTERM";
  }
}

}  // namespace runner
