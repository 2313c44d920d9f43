// The whole script library.
#pragma once

#include "makers.h"
#include "materials.h"
#include "normal_summon.h"
#include "placement.h"
#include "subsets.h"
