// Synchro Summons: Tuners and other monsters whose Levels add up to the monster's own.
#pragma once

#include "material_options.h"

namespace Duel {

// Takes place when the chain has ended, with the materials that are still in place.
void SynchroSummon(Player player, Card synchro, const MaterialOptions& options = {});

}  // namespace Duel

namespace Synchro {

MaterialFilter NonTuner(MaterialFilter filter = {});

// Unless told otherwise: 1 Tuner and 1 or more non-Tuners.
struct Materials {
  MaterialFilter tuner = {};
  int min_tuners = 1;
  int max_tuners = 1;
  MaterialFilter others = NonTuner();  // admits Tuners too, unless made by NonTuner()
  int min_others = 1;
  int max_others = 99;
  MaterialFilter tuner_substitute = {};  // monsters that may take a Tuner's place
  MaterialFilter required = {};          // at least one of the materials must pass it
};
Effect AddProcedure(Card c, const Materials& materials = {});

// When `c` on the field is used as material, so may be 1 such monster from the hand.
Effect AddHandMaterialEffect(Card c, Passcode id, Filter filter = {});

}  // namespace Synchro
