// If this card is sent from the hand or the field to the Graveyard: add 3 cards from your Deck to
// your hand, one each of three named cards.
#include "card_script.h"

namespace c24643836 {

constexpr Passcode id = 24643836;
constexpr Passcode kNamed[] = {12482652, 42941100, 79335209};

static bool condition(const Call& call) {
  return call.Handler().IsPreviousLocation(LOCATION_HAND | LOCATION_ONFIELD);
}

static bool target(const Call& call) {
  return step::Declare(call, CATEGORY_TOHAND,
                       {.count = 3, .player = call.tp, .param = LOCATION_DECK});
}

static bool one_of_each(const Group& pick) {
  for (Passcode code : kNamed) {
    if (!pick.IsExists([code](Card c) { return c.IsCode(code); })) return false;
  }
  return true;
}

static void operation(const Call& call) {
  Group pool = Duel::GetMatchingGroup(Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return c.IsCode({kNamed[0], kNamed[1], kNamed[2]}) && c.IsAbleToHand();
  }));
  if (pool.size() < 3) return;
  Group pick = aux::SelectUnselectGroup(
      call.tp, pool,
      {.min = 3, .check = one_of_each, .kind = &Card::GetCode, .hint = HINTMSG_ATOHAND});
  if (pick.size() == 0) return;
  step::AddToHand(call.tp, pick);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kNamed[0], kNamed[1], kNamed[2]}};
}

}  // namespace c24643836
