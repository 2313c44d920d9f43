// You can banish 1 Marincess monster from your Graveyard; Special Summon this card from your hand.
// If this card is sent to the Graveyard as material for the Link Summon of a WATER Link monster:
// you can send cards from the top of your Deck to the Graveyard, equal to the number of face-up
// Marincess monsters you control, then inflict 200 damage to your opponent for each Marincess card
// sent this way. You can use each effect of this card's name only once per turn.
#include "families/marincess.h"

namespace c21057444 {

constexpr Passcode id = 21057444;

static bool banished(Card c) {
  return marincess::Is(c) && c.IsMonster() && aux::SpElimFilter(c, {.faceup = true});
}

static bool milcon(const Call& call) {
  Card c = call.Handler();
  return c.IsLocation(LOCATION_GRAVE) && call.r == REASON_LINK &&
         c.GetReasonCard().IsAttribute(ATTRIBUTE_WATER);
}

static int faceup_count(Player tp) {
  return Duel::GetMatchingGroupCount(Own(tp, LOCATION_MZONE).Where(marincess::IsFaceupMonster));
}

static bool miltg(const Call& call) {
  int count = faceup_count(call.tp);
  if (call.IsProbe()) return count > 0 && Duel::IsPlayerCanDiscardDeck(call.tp, count);
  Duel::SetOperationInfo(CATEGORY_DECKDES, {.count = count, .player = call.tp});
  Duel::SetPossibleOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), 200));
  return true;
}

static void milop(const Call& call) {
  int count = faceup_count(call.tp);
  if (count < 1 || Duel::DiscardDeck(call.tp, count, REASON_EFFECT) == 0) return;
  int hits = Duel::GetOperatedGroup()
                 .Filter([](Card c) { return marincess::Is(c) && c.IsLocation(LOCATION_GRAVE); })
                 .size();
  if (hits == 0) return;
  Duel::BreakEffect();
  Duel::Damage(call.Opponent(), hits * 200, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(Cost::Banish(Yours(LOCATION_MZONE | LOCATION_GRAVE, banished)))
      .Does(action::SummonSelf())
      .Register();

  OptionalTrigger(c, EVENT_BE_MATERIAL)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DECKDES | CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(milcon)
      .SetTarget(miltg)
      .SetOperation(milop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MARINCESS}};
}

}  // namespace c21057444
