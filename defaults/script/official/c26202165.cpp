// If this card is sent from the field to the Graveyard: add 1 monster with 1500 or less ATK from
// your Deck to your hand; for the rest of this turn you cannot activate cards or effects of that
// name. This effect can only be used once per turn.
#include "card_script.h"
#include "families/graveyard_arrivals.h"

namespace c26202165 {

constexpr Passcode id = 26202165;

static bool filter(Card c) { return c.IsMonster() && c.IsAttackBelow(1500) && c.IsAbleToHand(); }

static bool target(const Call& call) {
  return step::Declare(call, CATEGORY_TOHAND,
                       {.count = 1, .player = call.tp, .param = LOCATION_DECK});
}

static void operation(const Call& call) {
  Card added = step::SelectOne(call.tp, HINTMSG_ATOHAND, Own(call.tp, LOCATION_DECK).Where(filter));
  if (!added) return;
  step::AddToHand(call.tp, added);
  if (!added.IsLocation(LOCATION_HAND)) return;
  graveyard_arrivals::LockName(call, added.GetCode(), Side::You, /*cards_only=*/false);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1, id)
      .SetCondition(graveyard_arrivals::WasOnField)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26202165
