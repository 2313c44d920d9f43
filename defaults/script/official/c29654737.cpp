// If this card is destroyed by battle and sent to the Graveyard: you can pay 1500 LP; look at your
// opponent's hand, and add 1 monster from it to your hand.
#include "card_script.h"

namespace c29654737 {

constexpr Passcode id = 29654737;

static bool condition(const Call& call) {
  Card c = call.Handler();
  return c.IsLocation(LOCATION_GRAVE) && c.IsReason(REASON_BATTLE) &&
         Duel::GetFieldGroupCount(call.Opponent(), LOCATION_HAND) > 0;
}

static void operation(const Call& call) {
  Group hand = Duel::GetFieldGroup(call.Opponent(), LOCATION_HAND);
  if (hand.empty()) return;
  Duel::ConfirmCards(call.tp, hand);
  Group monsters = hand.Filter(&Card::IsMonster);
  if (!monsters.empty()) {
    Group picked = step::Select(call.tp, HINTMSG_ATOHAND, monsters);
    Duel::SendtoHand(picked, REASON_EFFECT, call.tp);
  }
  Duel::ShuffleHand(call.Opponent());
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(condition)
      .SetCost(Cost::PayLP(1500))
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c29654737
