// FLIP: You can destroy 1 card on the field. Send the top 3 cards of your Deck to the Graveyard.
#include "families/lightsworn.h"

namespace c21502796 {

constexpr Passcode id = 21502796;

static void operation(const Call& call) {
  if (Duel::GetFieldGroupCount(call.tp, LOCATION_ONFIELD, LOCATION_ONFIELD) > 0 &&
      Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) {
    Group picked = step::Select(call.tp, HINTMSG_DESTROY, Both(LOCATION_ONFIELD));
    Duel::HintSelection(picked);
    Duel::Destroy(picked, REASON_EFFECT);
  }
  Duel::DiscardDeck(call.tp, 3, REASON_EFFECT);
}

static void initial_effect(Card c) {
  FlipEffect(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DECKDES | CATEGORY_DESTROY)
      .SetTarget(lightsworn::MillTarget(3))
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21502796
