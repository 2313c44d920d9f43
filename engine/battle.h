// Attacks and the Damage Step.
#pragma once

#include "chooser.h"

namespace engine {

struct BattleState {};

// The card left the Monster Zone, changed control or was turned face-down.
void ForgetBattles(Card card);

}  // namespace engine
