/*
 * Plays rounds around each wanted card on several threads and writes one report of them all. The
 * names become a sorted list of passcodes, from which each thread takes the next card through a
 * shared counter and fills the report at the same index. Nothing but progress is printed until the
 * threads have ended; then Sweep goes through the reports in order of passcode, so the order in
 * which cards finish does not show.
 */
#include "sweep.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <set>
#include <sstream>
#include <system_error>
#include <thread>

#include "input.h"
#include "interruption.h"
#include "round.h"

namespace runner {
namespace {

// Even a card with nothing left to resolve gets these, for its lasting effects.
constexpr int kFewestRounds = 8;

struct CardReport {
  struct Error {
    DuelError error;
    // Counted from 1; the replay line passes it as --rounds.
    int round;
  };
  int effects = 0;
  std::vector<std::string> unresolved;
  std::vector<Error> errors;
  std::string log;     // of its last round with a new error
  bool whole = false;  // not cut short by an interruption
};

// Takes a name as a passcode or as a family, and returns at least one card or throws. Cards need
// both a script and printed data to count.
std::vector<Passcode> CardsMeantBy(const std::string& name, const CardPool& pool) {
  const std::optional<Passcode> passcode = ParsePasscode(name);
  std::vector<Passcode> codes;
  for (const ScriptEntry& script : pool.scripts.cards) {
    if (!pool.database.Find(script.code)) continue;
    // When the name is no passcode the optional is empty and equals no code, which leaves the
    // family to decide.
    if (script.code == passcode || pool.database.FamilyOf(script.code) == name) {
      codes.push_back(script.code);
    }
  }
  if (!codes.empty()) return codes;
  // Digits that did not parse were meant as a passcode, so they are not reported as an unknown
  // family.
  if (!passcode && !name.empty() && name.find_first_not_of("0123456789") == name.npos) {
    throw InputError(NotAPasscode(name));
  }
  if (!passcode) throw InputError("no family with scripts is called " + Quoted(name));
  throw InputError(pool.database.Find(*passcode) ? name + " has no script"
                                                 : "unknown passcode " + name);
}

std::vector<Passcode> WantedCards(const CardPool& pool, const std::vector<std::string>& names) {
  // The set drops a card named twice, say by passcode and by family, and puts the codes in
  // ascending order.
  std::set<Passcode> codes;
  for (const std::string& name : names) {
    for (Passcode code : CardsMeantBy(name, pool)) codes.insert(code);
  }
  for (const ScriptEntry& script : pool.scripts.cards) {
    if (names.empty() && pool.database.Find(script.code)) codes.insert(script.code);
  }
  // Reached with no codes only if no names were given, as CardsMeantBy throws for a name that
  // yields none.
  if (codes.empty()) throw InputError("no card of the printed data has a script: nothing to sweep");
  return {codes.begin(), codes.end()};
}

CardReport SweepCard(const CardPool& pool, const Catalogue& catalogue, Passcode code,
                     const SweepOptions& options, bool keeps_log) {
  Subject subject = Study(pool, catalogue, code);
  CardReport report = {.effects = static_cast<int>(subject.effects.size())};
  // Seeds depend on the seed and the card alone, not on the thread or the cards before it, which
  // lets a replay of this one card repeat its rounds.
  Dice seeds(options.seed, code);
  for (int round = 1; round <= options.rounds; ++round) {
    // With 20 rounds allowed and every effect resolved in round 3, the card still plays 8 and
    // stops before the ninth.
    if (round > kFewestRounds && subject.Unresolved().empty()) break;
    // Leaves whole false and unresolved empty, but keeps the errors found so far.
    if (Interruption()) return report;
    std::ostringstream log;
    for (DuelError& error : PlayRound(pool, subject, seeds.Next(), keeps_log ? &log : nullptr)) {
      // One cause is kept once per card, with the earliest round that showed it.
      const auto is_known = [&](auto& known) { return known.error.cause == error.cause; };
      if (std::ranges::any_of(report.errors, is_known)) continue;
      report.errors.push_back({std::move(error), round});
      report.log = log.str();
    }
  }
  for (const ActivatedEffect* effect : subject.Unresolved()) {
    report.unresolved.push_back(effect->Text());
  }
  report.whole = true;
  return report;
}

std::vector<CardReport> SweepCards(const CardPool& pool, const Catalogue& catalogue,
                                   const std::vector<Passcode>& codes,
                                   const SweepOptions& options) {
  // Sized beforehand, so that threads write to separate elements without the lock and nothing
  // moves.
  std::vector<CardReport> reports(codes.size());
  std::atomic<std::size_t> next = 0;
  std::mutex lock;  // of the progress and the fault
  int done = 0;
  // What one thread threw, memory that ran out above all, or a thread that could not be started:
  // the others stop at their next card, and the sweep throws it once they have.
  std::exception_ptr fault;
  std::atomic<bool> failed = false;
  // Call it only from a catch block, where there is a current exception. The first fault is kept
  // and later ones are dropped.
  const auto fail = [&] {
    const std::lock_guard held(lock);
    if (!fault) fault = std::current_exception();
    failed = true;
  };
  const auto work = [&] {
    try {
      // Each index is handed out once; the flags are read between cards, so a card under way is
      // finished or ends by its own check.
      for (std::size_t i = next++; i < codes.size() && !Interruption() && !failed; i = next++) {
        reports[i] = SweepCard(pool, catalogue, codes[i], options, codes.size() == 1);
        if (!options.progress) continue;
        const std::lock_guard held(lock);
        *options.progress << "\rsweeping: " << ++done << " of " << codes.size() << std::flush;
      }
    } catch (...) {
      fail();
    }
  };
  // Declared after all that work refers to, so the threads are joined before any of it is
  // destroyed.
  std::vector<std::jthread> helpers;
  try {
    // Starts at 1 because the calling thread works too: 4 jobs make 3 helpers.
    for (int job = 1; job < options.jobs; ++job) helpers.emplace_back(work);
  } catch (const std::system_error& error) {
    // Its own text names only what was lacking.
    try {
      // Thrown only to be caught at once, which makes the reworded error the current exception
      // that fail stores.
      throw std::system_error(error.code(), "cannot start a thread");
    } catch (...) {
      fail();
    }
  } catch (...) {
    fail();
  }
  // After a failed start this returns without taking up a card, since failed is already set.
  work();
  // Destroying a jthread joins it. Only then may fault and the reports be read without the lock.
  helpers.clear();
  if (options.progress) *options.progress << "\r\033[K" << std::flush;
  if (fault) std::rethrow_exception(fault);
  return reports;
}

}  // namespace

SweepTotals Sweep(const CardPool& pool, const SweepOptions& options, std::ostream& out) {
  const std::vector<Passcode> codes = WantedCards(pool, options.wanted);
  const Catalogue catalogue(pool);
  const std::vector<CardReport> reports = SweepCards(pool, catalogue, codes, options);

  // Read after SweepCards, when the studies and searches have all added their rows.
  SweepTotals totals = {.rows_examined = catalogue.Examined()};
  for (std::size_t i = 0; i < codes.size(); ++i) {
    // Cards cut short or never begun stay out of the totals of cards and effects.
    if (!reports[i].whole) continue;
    ++totals.cards;
    totals.effects += reports[i].effects;
    totals.resolved += reports[i].effects - static_cast<int>(reports[i].unresolved.size());
    for (const std::string& effect : reports[i].unresolved) {
      out << "unresolved: " << codes[i] << " ("
          << engine::Printable(pool.database.FamilyOf(codes[i])) << ") " << effect << "\n";
    }
  }
  // A card cut short still has its errors, each of which its replay finds again.
  std::set<std::string> causes;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    out << reports[i].log;
    for (const auto& [error, round] : reports[i].errors) {
      // A cause that several cards share is counted and printed once, for the lowest passcode.
      if (!causes.insert(error.cause).second) continue;
      ++totals.errors;
      out << "error: " << error.text << "\n  replay: " << options.replay << " " << codes[i]
          << " --seed " << options.seed << " --rounds " << round << "\n";
    }
  }
  // A fault would have been thrown by now, so a card that is not whole means an interruption. A
  // signal that comes after the last card is finished is not reported.
  if (totals.cards < static_cast<int>(codes.size())) {
    totals.interruption = Interruption();
    out << "interrupted by " << SignalName(totals.interruption) << " after " << totals.cards
        << " of " << codes.size() << " cards\n";
  }
  out << "sweep: " << totals.cards << " cards, " << totals.effects << " activated effects, "
      << totals.resolved << " resolved, " << totals.errors << " errors\n"
      << std::flush;
  return totals;
}

}  // namespace runner
