// Summons and Sets.
#pragma once

#include "chooser.h"

namespace engine {

struct SummonState {};

// The Summon, SetMonster and SpecialSummon options of the turn player in a Main Phase.
void ListSummons(Player player, std::vector<Option>& into);
// Carries one out, up to its success or negation. The caller opens the window that follows.
void PerformSummon(Player player, const Option& option);
bool CanFlipSummon(Player player, Card card);
void FlipSummon(Player player, Card card);
// Completes summon steps that a callback left open.
void CloseOpenSummons();
// Sends away the cards that break a rule of uniqueness. True when there were any.
bool EnforceUniqueness();
void RenewSummonsForTurn();

}  // namespace engine
