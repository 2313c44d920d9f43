// The whole script library.
#pragma once

#include "equip_procedures.h"
#include "fusion.h"
#include "makers.h"
#include "materials.h"
#include "normal_summon.h"
#include "placement.h"
== == == =
#include "monster_kinds.h"
#include "ritual.h"
             >>>>>>>
             01445eb(Add the Fusion, Ritual, equip, persistent, Union, Gemini and Spirit procedures)
#include "subsets.h"
