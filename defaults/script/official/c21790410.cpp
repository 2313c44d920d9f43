// Once per turn: you can equip 1 Inzektor monster from your hand or Graveyard to this card. While
// this card is equipped to a monster, that monster's Level is increased by 3. If a card equipped to
// this card is sent to the Graveyard: you can add 1 Inzektor card from your Deck to your hand.
#include "families/inzektor.h"

namespace c21790410 {

constexpr Passcode id = 21790410;

static bool thcon(const Call& call) {
  Card c = call.Handler();
  return call.eg.IsExists([&](Card left) {
    return left.IsLocation(LOCATION_GRAVE) && left.IsControler(call.tp) &&
           left.GetEquipTarget() == c;
  });
}

static Query inzektors(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where(inzektor::Is).Where(&Card::IsAbleToHand);
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) {
    Card c = call.Handler();
    return c.IsRelateToEffect(call.e) && c.IsFaceup() &&
           Duel::IsExistingMatchingCard(inzektors(call));
  }
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) { step::AddToHand(call.tp, inzektors(call)); }

static void initial_effect(Card c) {
  inzektor::AddEquipFromHandOrGrave(c, id);

  EquipEffect(c, EFFECT_UPDATE_LEVEL).SetValue(3).Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_LEAVE_FIELD)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_INZEKTOR}};
}

}  // namespace c21790410
