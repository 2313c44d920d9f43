// The whole script library.
#pragma once

#include "makers.h"
#include "subsets.h"
