// When a Raidraptor card you controlled is destroyed by battle: target 1 Raidraptor monster in your
// Graveyard; add it to your hand. If a face-up Raidraptor card in your Monster Zone is destroyed by
// a card effect while this card is in your Graveyard: you can banish this card; add 1 Raidraptor
// card from your Deck to your hand. You can use this effect of this card's name only once per
// turn.
#include "families/raidraptor.h"

namespace c30500113 {

constexpr Passcode id = 30500113;

// The destroyed cards are kept as the battle sent them on: one that has moved on since (banished
// from the Graveyard by an earlier link's cost, say) still counts as the player's, as it left.
static bool destroyed_raidraptor(Card c, Player tp) {
  return raidraptor::Is(c) && c.IsPreviousControler(tp);
}

static bool condition(const Call& call) { return step::CountKeptEventCards(call) > 0; }

static bool target(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return raidraptor::IsMonster(c) && c.IsAbleToHand();
  });
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_ATOHAND, monsters);
}

static bool thcon(const Call& call) {
  return !call.eg.IsContains(call.Handler()) && call.eg.IsExists([tp = call.tp](Card c) {
    return raidraptor::Is(c) && c.IsReason(REASON_EFFECT) && c.IsPreviousLocation(LOCATION_MZONE) &&
           c.IsPreviousPosition(POS_FACEUP) && c.IsPreviousControler(tp);
  });
}

static void initial_effect(Card c) {
  Effect back = Activation(c, EVENT_BATTLE_DESTROYED)
                    .SetCategory(CATEGORY_TOHAND)
                    .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
                    .SetCondition(condition)
                    .SetTarget(target)
                    .SetOperation(step::SendTargetsToHand)
                    .Register();
  step::KeepEventCardsFor(back, destroyed_raidraptor);

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_DESTROYED)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .SetCost(Cost::SelfBanish)
      .Does(action::Search(Yours(LOCATION_DECK, raidraptor::Is)))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_RAIDRAPTOR}};
}

}  // namespace c30500113
