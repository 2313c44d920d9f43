// Runs one duel and collects what goes wrong in it.
#pragma once

#include <ostream>

#include "card_database.h"
#include "game.h"

namespace runner {

// The cards that duels are played with.
struct CardPool {
  const engine::CardDatabase& database;
  ScriptSet scripts;
};

struct DuelError {
  std::string text;
  std::string cause;  // the same wherever one fault shows
};

class Referee : public engine::Observer {
 public:
  explicit Referee(std::ostream* log) : log_(log) {}

  // Calls `begin`, which brings the running duel to an open state, and plays on, checking the
  // invariants, until the duel ends or `goes_on` says no. Memory that runs out is no error of the
  // duel's: std::bad_alloc goes on up.
  void Run(const std::function<void()>& begin, const std::function<bool()>& goes_on);
  // Each cause once.
  const std::vector<DuelError>& errors() const { return errors_; }

  bool WantsLog() const override { return log_ != nullptr; }
  void Logged(const std::string& line) override;
  void Faulted(const engine::Fault& fault) override;

 private:
  void PlayCommands(const std::function<bool()>& goes_on);
  void Stop(const std::string& why);
  void Note(DuelError error);

  std::ostream* log_;
  std::vector<DuelError> errors_;
};

}  // namespace runner
