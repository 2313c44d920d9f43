// Target 3 Yang Zing monsters in your Graveyard; shuffle all 3 into the Deck, then draw 2 cards.
// You can only activate 1 card of this name per turn.
#include "families/yang_zing.h"

namespace c17183908 {

// One Graveyard query serves the probe, the targeting and the re-check of a single target, while
// the operation works from the targets stored in the chain instead of searching again. Shuffle and
// draw stand or fall together: anything short of three cards returned gives no draw.
constexpr Passcode id = 17183908;

static Query returned(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return c.IsMonster() && yang_zing::Is(c) && c.IsAbleToDeck();
  });
}

static bool target(const Call& call) {
  if (call.chkc) return returned(call).Matches(call.chkc);
  if (call.IsProbe()) {
    // Being able to draw 2 is tested along with the three targets, so a player barred from drawing
    // cannot activate the card.
    return Duel::IsPlayerCanDraw(call.tp, 2) && Duel::IsExistingTarget(returned(call), 3);
  }
  Group targets = step::Target(call.tp, HINTMSG_TODECK, returned(call), 3);
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(targets));
  Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, 2));
  return true;
}

static void activate(const Call& call) {
  Group targets = Duel::GetChainInfo(0).target_cards;
  // One target no longer related to the effect stops everything; the other two stay where they
  // are.
  if (targets.size() != 3 ||
      targets.IsExists([e = call.e](Card c) { return !c.IsRelateToEffect(e); })) {
    return;
  }
  if (step::ReturnToDeck(call.tp, targets) != 3) return;
  Duel::BreakEffect();
  Duel::Draw(call.tp, 2, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TODECK | CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_YANG_ZING}};
}

}  // namespace c17183908
