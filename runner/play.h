// `duel play`: whole duels between two decks.
#pragma once

#include "input.h"
#include "referee.h"

namespace runner {

struct PlayOptions {
  std::array<Deck, 2> decks = {};
  engine::Rules rules = {};  // with the seed of the first duel
  int duels = 1;
  bool quiet = false;
  std::string replay = "duel play";  // the command that plays these decks, less its seed
  std::ostream* progress = nullptr;
};

struct PlayTotals {
  int duels = 0;         // played to the end
  int interruption = 0;  // the signal that cut the run short, if one did
  std::int64_t decisions = 0;
  std::int64_t errors = 0;
};

// On Interruption(), leaves the duel at the next command and prints the totals so far. Stops after
// the duel in which the output went bad. Memory that runs out ends the run with std::bad_alloc.
PlayTotals Play(const CardPool& pool, const PlayOptions& options, std::ostream& out);

}  // namespace runner
