// What follows from the state of the duel without anybody acting.
#pragma once

#include "negation.h"
#include "state.h"

namespace engine {

struct AdjustState {
  PerPlayer<Card> shown_deck_top;
  bool adjusting = false;
  bool adjust_again = false;
  // Advances whenever a card enters or leaves a Monster Zone or a monster's rightful controller is
  // written (NoteMonsterChange), which is all that the control rule reads of the monsters while no
  // effect sets control. The rule passes over the zones while the count stays where it was when it
  // last found every monster on its own side.
  std::uint64_t monster_changes = 0;
  std::uint64_t control_settled_at = ~std::uint64_t{0};
  // Advances whenever a card enters or leaves a Spell & Trap Zone or a card's bond with a monster
  // is made or ended (NoteEquipChange). While no card there has an equip target, that and the
  // duel's change count are all that the equip rule reads; it passes over the zones while both stay
  // where they were when it last found nothing to ask and nothing to destroy.
  std::uint64_t equip_changes = 0;
  std::uint64_t equips_settled_at = ~std::uint64_t{0};
  std::uint64_t equips_settled_with = ~std::uint64_t{0};
  // The negation refresh's counts (RestCountsNow) when a round of the rules found that none of them
  // could act or ask a script: each rule was at a rest of its own that holds until one of those
  // counts moves, or had nothing listed to act on. While the counts stay there, a round would find
  // the same, and none is made. Forgotten with the negation refresh's rest.
  NegationState::Counts rules_at_rest;
};

// Applies what follows from the state of the duel until nothing more does: negation, control,
// lost equip targets, self-destruction, uniqueness, forced positions, EVENT_ADJUST, and the
// winning conditions. Returns at once when the duel has ended (HasEnded()), and does nothing then.
void Adjust();

}  // namespace engine
