#pragma once

#include "engine_only.h"

// The absolute path of data/ in the checkout that this program was built from. The build generates
// the definition.
const char* BundledDataDir();
