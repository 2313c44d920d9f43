// You can Tribute this card; draw 1 card. You can banish this card from your Graveyard, then target
// 1 Plant monster in your Graveyard; add it to your hand, then, if its original Level is 7 or
// higher, you can send 1 Plant monster from your Deck to the Graveyard. You can only use 1 of these
// effects per turn, once per turn.
#include "card_script.h"

namespace c2752099 {

constexpr Passcode id = 2752099;

static bool is_plant(Card c) { return c.IsMonster() && c.IsRace(RACE_PLANT); }

static bool thtg(const Call& call) {
  Query plants = Own(call.tp, LOCATION_GRAVE).Except(call.Handler()).Where([](Card c) {
    return is_plant(c) && c.IsAbleToHand();
  });
  if (call.IsProbe()) return step::CanTarget(call, plants);
  Group target = step::Target(call.tp, HINTMSG_ATOHAND, plants);
  Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(target));
  Duel::SetPossibleOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::SendtoHand(tc, REASON_EFFECT) == 0 || !tc.IsLocation(LOCATION_HAND) ||
      tc.GetOriginalLevel() < 7) {
    return;
  }
  Query deck =
      Own(call.tp, LOCATION_DECK).Where([](Card c) { return is_plant(c) && c.IsAbleToGrave(); });
  if (Card sent = step::OfferFollowUp(call.tp, aux::Stringid(id, 2), HINTMSG_TOGRAVE, deck)) {
    Duel::SendtoGrave(sent, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfTribute)
      .Does(action::DrawUntargeted(1))
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_TOGRAVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfBanish)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2752099
