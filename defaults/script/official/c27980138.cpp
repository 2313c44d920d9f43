// Target 2 WIND monsters in your Graveyard and 1 other card on the field: shuffle both monsters
// into the Deck, and if you do, return that card to the hand.
#include "card_script.h"

namespace c27980138 {

// Chooses two groups of targets on activation, then at resolution gets them back as one list and
// sorts them by where each card is now.
constexpr Passcode id = 27980138;

static bool tdfilter(Card c) {
  return c.IsMonster() && c.IsAttribute(ATTRIBUTE_WIND) && c.IsAbleToDeck();
}

static bool target(const Call& call) {
  if (call.chkc) return false;
  Query monsters = Own(call.tp, LOCATION_GRAVE).Where(tdfilter);
  // This card is left out so that it cannot return itself.
  Query cards = Both(LOCATION_ONFIELD).Where(&Card::IsAbleToHand).Except(call.Handler());
  if (call.IsProbe()) return Duel::IsExistingTarget(monsters, 2) && Duel::IsExistingTarget(cards);
  Group pair = step::Target(call.tp, HINTMSG_TODECK, monsters, 2);
  Group returning = step::Target(call.tp, HINTMSG_RTOHAND, cards);
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(pair));
  Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(returning));
  return true;
}

static void activate(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  Group pair = targets.Filter([](Card c) { return c.IsLocation(LOCATION_GRAVE); });
  Group returning = targets.Filter(&Card::IsOnField);
  // Both monsters must still be in the Graveyard: if one has left, the size is 1 and nothing
  // moves.
  if (pair.size() != 2 || Duel::SendtoDeck(pair, SEQ_DECKSHUFFLE, REASON_EFFECT) == 0) return;
  // The Extra Deck counts too, since monsters such as Fusions go back there. If only 1 of the 2
  // arrives, the card on the field stays.
  if (pair.IsExists([](Card c) { return c.IsLocation(LOCATION_DECK | LOCATION_EXTRA); }, 2)) {
    Duel::SendtoHand(returning, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TODECK | CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27980138
