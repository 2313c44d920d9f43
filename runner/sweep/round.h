#pragma once

#include "subject.h"

namespace runner {

// Plays one short duel around the subject, and marks the effects of it that resolve.
std::vector<DuelError> PlayRound(const CardPool& pool, Subject& subject, std::uint64_t seed,
                                 std::ostream* log);

}  // namespace runner
