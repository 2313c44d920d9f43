// Summons and Sets.
#pragma once

#include "chooser.h"

namespace engine {

// A card that allows only one of its kind on the field.
struct UniquenessRule {
  Card card;
  Side sides;
  Filter kind;
  Location places;
};

struct SummonState {
  // ---- This turn
  PerPlayer<int> normal_summons;  // and Sets, apart from the additional one
  PerPlayer<bool> additional_summon_made;
  PerPlayer<std::vector<Passcode>> summoned_once;

  Cards steps;              // placed by Duel::SpecialSummonStep, and not yet completed
  Cards forms;              // given Card::AddMonsterAttribute, and not yet its completion
  bool cancelable = false;  // the summon under way is the player's own choice
  std::vector<UniquenessRule> uniqueness;
  CardState stand_in;  // shown to summon locks in place of a monster that does not exist yet
  // While the procedures of the legal moves are asked, the number of that listing.
  std::uint64_t listing = 0;
  std::uint64_t listings = 0;  // so far
  // Whether the procedures of that listing may share what they find: the observer, asked once as
  // the listing begins, does not want to hear of every search that found too little.
  bool sharing = false;
};

// The Summon, SetMonster and SpecialSummon options of the turn player in a Main Phase.
void ListSummons(Player player, std::vector<Option>& into);
// Carries one out, up to its success or negation. The caller opens the window that follows.
void PerformSummon(Player player, const Option& option);
// Leaves out the rules that hold for every change of position.
bool CanFlipSummon(Player player, Card card);
void FlipSummon(Player player, Card card);
// Completes the summon steps and Trap Monsters that a callback left open.
void CloseOpenSummons();
// Sends away the cards that break a rule of uniqueness. True when there were any.
bool EnforceUniqueness();
// Whether the card of some rule of uniqueness stands where its rule holds. While none does,
// EnforceUniqueness asks nothing.
bool AnyUniquenessStands();
// Starts the turn's summons and activity counts anew.
void RenewSummonsForTurn();

}  // namespace engine
