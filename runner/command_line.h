#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "script_set.h"

namespace runner {

// The `duel` program. `words` begins with the program's name. Returns the exit status.
int RunCommandLine(const std::vector<std::string>& words, std::ostream& out, std::ostream& err,
                   const ScriptSet& scripts = StandardScripts());

}  // namespace runner
