// The whole script library.
#pragma once

#include "actions.h"
#include "auxiliary.h"
#include "costs.h"
#include "detach_costs.h"
#include "equip_procedures.h"
#include "extra_deck.h"
#include "fusion.h"
#include "makers.h"
#include "materials.h"
#include "monster_kinds.h"
#include "normal_summon.h"
#include "placement.h"
#include "ritual.h"
#include "steps.h"
#include "subsets.h"
