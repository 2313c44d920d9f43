// The Fire Kings: FIRE monsters that destroy their own kind to negate or to summon, and act again
// when they are destroyed themselves.
#pragma once

#include "card_script.h"
