// The whole script library.
#pragma once

#include "makers.h"
#include "materials.h"
#include "subsets.h"
