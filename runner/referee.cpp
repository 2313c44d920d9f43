/*
 * Drives one duel command by command and turns whatever ends it early into a noted error.
 * PlayCommands leaves by return or by exception, and Run sorts the exceptions into a normal end,
 * an error of the duel, or memory running out, which it passes on. Faulted and Stop both record
 * through Note, which keeps one error for each cause.
 */
#include "referee.h"

#include <algorithm>
#include <new>

#include "constant_names.h"
#include "invariants.h"
#include "log.h"

namespace runner {
namespace {

constexpr int kMostCommands = 50'000;

std::string DescribeResult(const engine::Result& result) {
  using By = engine::Result::By;
  const std::string why = result.by == By::LifePoints  ? "no Life Points left"
                          : result.by == By::EmptyDeck ? "no card left to draw"
                                                       : engine::NameOf(result.reason);
  return (result.winner.IsReal() ? engine::Describe(result.winner) + " wins: " : "a draw: ") + why;
}

}  // namespace

void Referee::Run(const std::function<void()>& begin, const std::function<bool()>& goes_on) {
  try {
    begin();
    PlayCommands(goes_on);
  } catch (const engine::DuelOver&) {
    // The result is in the game.
  } catch (const engine::EndlessLoop& loop) {
    Stop(std::string("the duel runs on without end in ") + loop.where);
  } catch (const std::bad_alloc&) {
    // std::bad_alloc is a std::exception, so this handler must stand before the general one, which
    // would otherwise note it as the duel's error.
    throw;  // the program's, not the duel's: it ends the run
  } catch (const std::exception& error) {
    Stop(std::string("the duel broke off: ") + error.what());
  }
  if (log_ && engine::game().result) *log_ << DescribeResult(*engine::game().result) << "\n";
}

// Invariants are checked before goes_on is asked, so the state that the last command left is
// checked even when the run is cut there. Once the game has a result, no further check is made.
void Referee::PlayCommands(const std::function<bool()>& goes_on) {
  for (int commands = 0; !engine::game().result; ++commands) {
    if (auto broken = BrokenInvariant()) return Stop("broken invariant: " + *broken);
    if (!goes_on()) return;
    if (commands == kMostCommands) throw engine::EndlessLoop{"its turns"};
    engine::PlayOneCommand();
  }
}

void Referee::Logged(const std::string& line) {
  const bool is_phase = line == engine::Describe(engine::game().turn.phase);
  *log_ << (line.starts_with("turn ") ? "" : is_phase ? "  " : "    ") << line << "\n";
}

void Referee::Faulted(const engine::Fault& fault) {
  engine::Fault anywhere = fault;
  // The cause is the fault's text without its effect, so the same fault met through several
  // effects is noted once, with the text of the first.
  anywhere.effect.clear();
  Note({fault.Text(), anywhere.Text()});
}

void Referee::Stop(const std::string& why) {
  engine::Log("error: ", why);
  Note({why, why});
}

void Referee::Note(DuelError error) {
  if (std::ranges::count(errors_, error.cause, &DuelError::cause)) return;
  errors_.push_back(std::move(error));
}

}  // namespace runner
