#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "script_set.h"

namespace runner {

// What the program says, with status 2, when memory runs out.
inline constexpr char kOutOfMemory[] = "duel: out of memory\n";

// The `duel` program. `words` begins with the program's name. Returns the exit status.
int RunCommandLine(const std::vector<std::string>& words, std::ostream& out, std::ostream& err,
                   const ScriptSet& scripts = StandardScripts());

}  // namespace runner
