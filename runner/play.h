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
};

struct PlayTotals {
  std::int64_t decisions = 0;
  std::int64_t errors = 0;
};

PlayTotals Play(const CardPool& pool, const PlayOptions& options, std::ostream& out);

}  // namespace runner
