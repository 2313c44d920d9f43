// Xyz materials.
#pragma once

#include "state.h"

namespace engine {

// EVENT_DETACH_MATERIAL, for the monsters that these cards were under before they moved.
void RaiseDetaching(const Cards& moved);

}  // namespace engine
