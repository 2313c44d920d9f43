// All that a script sees of an engine.
#pragma once

#include "callback.h"
#include "card.h"
#include "debug.h"
#include "duel.h"
#include "effect.h"
#include "group.h"
#include "module.h"
#include "query.h"
