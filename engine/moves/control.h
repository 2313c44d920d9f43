// Who controls a monster.
#pragma once

#include "state.h"

namespace engine {

// Gives each monster to the player whose it should be now. True when anything changed.
bool EnforceControl();

}  // namespace engine
