// `duel sweep`: short duels around each card, to make its activated effects resolve.
//
// A Subject is what can be read from the card. Each round (round.h) takes one of its unresolved
// effects, lays out a scene for it (scene.h) from relatives and made-up cards (plain_cards.h) that
// do generic things (stock_effects.h), and lets two players who lean toward the card play it out.
// What the effect looks for in vain is supplied in later rounds (wishes.h).
#pragma once

#include "referee.h"

namespace runner {

struct SweepOptions {
  std::vector<std::string> wanted = {};  // passcodes and families; none: every card with a script
  std::uint64_t seed = 1;
  int rounds = 1;
  int jobs = 1;
  std::string replay = "duel sweep";
  std::ostream* progress = nullptr;
};

struct SweepTotals {
  int cards = 0;         // swept to the end
  int interruption = 0;  // the signal that cut the sweep short, if one did
  int effects = 0;
  int resolved = 0;
  int errors = 0;
  std::int64_t rows_examined = 0;  // of the printed data, by the studies and searches of the cards
};

// The output does not depend on the number of jobs. Throws InputError for what is wanted in vain,
// and what sweeping a card threw (std::bad_alloc above all), or a std::system_error for a thread
// that could not be started, once every thread has stopped.
// On Interruption(), reports the cards swept so far and the errors found in the others.
SweepTotals Sweep(const CardPool& pool, const SweepOptions& options, std::ostream& out);

}  // namespace runner
