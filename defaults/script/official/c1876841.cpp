// Must be Special Summoned (from your hand) by banishing 1 other Morphtronic monster from your
// hand. Once per turn, while in Attack Position: you can add 1 Morphtronic Spell/Trap from your
// Deck to your hand, then place 1 card from your hand on top of your Deck. Once per turn, while in
// Defense Position: you can add 1 Level 4 or lower Morphtronic monster from your Graveyard to your
// hand, then place 1 card from your hand on top of your Deck.
#include "families/morphtronic.h"

namespace c1876841 {

constexpr Passcode id = 1876841;

static bool searched(Card c) { return morphtronic::Is(c) && c.IsSpellTrap() && c.IsAbleToHand(); }

static bool recovered(Card c) {
  return morphtronic::IsMonster(c) && c.IsLevelBelow(4) && c.IsAbleToHand();
}

static bool declare(Location from) {
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, from));
  Duel::SetOperationInfo(CATEGORY_TODECK, CardsFrom(1, PLAYER_0, LOCATION_HAND));
  return true;
}

// Puts a card of the hand on top of the Deck: any card, the one just added included.
static void place_on_top(Player tp) {
  Card card =
      step::SelectOne(tp, HINTMSG_TODECK, Own(tp, LOCATION_HAND).Where(&Card::IsAbleToDeck));
  if (card) Duel::SendtoDeck(card, SEQ_DECKTOP, REASON_EFFECT);
}

static bool thtg(const Call& call) {
  if (call.IsProbe())
    return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_DECK).Where(searched));
  return declare(LOCATION_DECK);
}

static void thop(const Call& call) {
  if (!step::SearchOne(call.tp, Own(call.tp, LOCATION_DECK).Where(searched))) return;
  Duel::ShuffleHand(call.tp);
  Duel::ShuffleDeck(call.tp);
  Duel::BreakEffect();
  place_on_top(call.tp);
}

static bool rectg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_GRAVE).Where(recovered));
  }
  return declare(LOCATION_GRAVE);
}

static void recop(const Call& call) {
  if (!step::SearchOne(call.tp, Own(call.tp, LOCATION_GRAVE).Where(recovered))) return;
  Duel::ShuffleHand(call.tp);
  Duel::BreakEffect();
  place_on_top(call.tp);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  PaidProcedure(c, LOCATION_HAND, price::Banish(Yours(LOCATION_HAND, morphtronic::IsMonster)))
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SEARCH | CATEGORY_TOHAND | CATEGORY_TODECK)
      .SetCountLimit(1)
      .SetCondition(morphtronic::InAttackPosition)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_TODECK)
      .SetCountLimit(1)
      .SetCondition(morphtronic::InDefensePosition)
      .SetTarget(rectg)
      .SetOperation(recop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MORPHTRONIC}};
}

}  // namespace c1876841
