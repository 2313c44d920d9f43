// Detaching from the Xyz materials of a chosen group of monsters, taken together.
#pragma once

#include "duel.h"

namespace Duel {

bool CheckRemoveOverlayCard(Player player, const Group& hosts, int count, Reason reason);
int RemoveOverlayCard(Player player, const Group& hosts, int min, int max, Reason reason);

}  // namespace Duel
