#pragma once

#include <string>

#include "script_error.h"

namespace Debug {

void Message(const std::string& text);
// Prints the callbacks that are running, innermost first.
void PrintStacktrace(SourceLine where = SourceLine::Here());
// Drops every effect registered for a player, then lets the shared layer register its own anew.
void ReloadFieldBegin();

}  // namespace Debug
