// If this card is Normal or Special Summoned: you can target 1 Tellarknight card in your Graveyard,
// except a card of this name; send this card to the Graveyard, and if you do, add that target to
// your hand. You can use this effect of this card's name only once per turn.
#include "families/tellarknight.h"

namespace c26057276 {

constexpr Passcode id = 26057276;

static bool target(const Call& call) {
  Query returned = Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return tellarknight::Is(c) && !c.IsCode(id) && c.IsAbleToHand();
  });
  if (call.chkc) return returned.Matches(call.chkc);
  if (call.IsProbe()) {
    return call.Handler().IsAbleToGrave() && Duel::IsExistingTarget(returned);
  }
  Group tc = step::Target(call.tp, HINTMSG_ATOHAND, returned);
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, TheCards(call.Handler(), call.tp));
  Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(tc, call.tp));
  return true;
}

static void operation(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || Duel::SendtoGrave(c, REASON_EFFECT) == 0 || !c.IsLocation(LOCATION_GRAVE)) return;
  if (Card tc = step::RelatedTarget(call)) Duel::SendtoHand(tc, REASON_EFFECT);
}

static void initial_effect(Card c) {
  tellarknight::RegisterForEachSummon(tellarknight::SummonTrigger(c, id)
                                          .SetCategory(CATEGORY_TOGRAVE | CATEGORY_TOHAND)
                                          .AddProperty(EFFECT_FLAG_CARD_TARGET)
                                          .SetTarget(target)
                                          .SetOperation(operation));
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_TELLARKNIGHT}};
}

}  // namespace c26057276
