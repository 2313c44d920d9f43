// The one header that a card includes.
#pragma once

#include <algorithm>

#include "chain.h"
#include "constant.h"
#include "library.h"
#include "script_api.h"
