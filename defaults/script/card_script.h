// The one header that a card includes.
#pragma once

#include <algorithm>

#include "constant.h"
#include "library.h"
#include "script_api.h"
