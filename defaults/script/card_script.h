// The one header that a card includes.
#pragma once

#include <algorithm>

#include "cards_specific_functions.h"
#include "chain.h"
#include "constant.h"
#include "library.h"
#include "script_api.h"
