#pragma once

#include <optional>
#include <string>

namespace runner {

// The first thing that is wrong with the running duel, which must be in an open state.
std::optional<std::string> BrokenInvariant();

}  // namespace runner
