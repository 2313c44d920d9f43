// The Tributes of a Tribute Summon.
#pragma once

#include "state.h"

namespace engine {

// As Duel::CheckTribute and Duel::SelectTribute, with both bounds taken as they are.
bool CanTributeFor(Card monster, Player player, const SummonTributes& tributes);
Group ChooseTributesFor(Card monster, Player player, const SummonTributes& tributes);
// Uses up the EFFECT_DECREASE_TRIBUTE effects that serve this monster's summon.
void UseTributeReductions(Card monster, Player player);

}  // namespace engine
