// Target 1 monster the opponent controls: it cannot change its battle position or attack. When it
// is destroyed, destroy this card.
#include "card_script.h"
#include "families/bound_cards.h"

namespace c18807108 {

constexpr Passcode id = 18807108;

static bool declare(const Call& call, Card monster) {
  return step::Declare(call, CATEGORY_POSITION, TheCards(monster));
}

static void initial_effect(Card c) {
  aux::AddPersistentProcedure(c, {.side = Side::Opponent, .target = declare})
      .SetCategory(CATEGORY_POSITION);

  bound_cards::BoundEffect(c, EFFECT_CANNOT_CHANGE_POSITION)
      .SetProperty(EFFECT_FLAG_SET_AVAILABLE)
      .RegisterWithClones({EFFECT_CANNOT_ATTACK});

  bound_cards::DestroyWhenBoundCardLeaves(
      c, {.unless_doomed = true, .by_destruction = true, .while_related = true});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18807108
