// Which parameters each callback of an effect is called with.
#pragma once

#include "state.h"

namespace engine {

// Throws a ScriptError when a callback has a shape that the effect's type and code cannot use.
void CheckShapes(Effect effect);

}  // namespace engine
