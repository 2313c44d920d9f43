// FLIP: the opponent chooses 1 monster they control; switch control of it and this card.
#include "card_script.h"

namespace c13532663 {

// Sets up a flip effect that swaps control of this card and an opposing monster, which is picked
// only at resolution, by the opponent.
constexpr Passcode id = 13532663;

static bool target(const Call& call) { return step::Declare(call, CATEGORY_CONTROL, {}); }

static void operation(const Call& call) {
  Card c = step::RelatedSelf(call);
  // A card destroyed by battle can still be related to its effect, so that status needs its own
  // test.
  if (!c || c.IsStatus(STATUS_BATTLE_DESTROYED) || !c.IsAbleToChangeControler()) return;
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsAbleToChangeControler);
  // With no monster able to change control, this returns before the opponent is asked to choose.
  if (!Duel::IsExistingMatchingCard(monsters)) return;
  Duel::SwapControl(c, step::SelectOne(call.Opponent(), HINTMSG_CONTROL, monsters));
}

static void initial_effect(Card c) {
  FlipEffect(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_CONTROL)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13532663
