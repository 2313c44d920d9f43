// When this card, which you controlled, is destroyed by battle and sent to the Graveyard: you can
// add up to 3 copies of it from your Deck to your hand, without showing them.
#include "card_script.h"

namespace c10456559 {

constexpr Passcode id = 10456559;

static bool condition(const Call& call) {
  return aux::SentToGraveByBattle(call) && call.Handler().IsPreviousControler(call.tp);
}

static Query copies(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) { return c.IsCode(id); });
}

static void operation(const Call& call) {
  Group chosen =
      step::Select(call.tp, HINTMSG_ATOHAND, copies(call).Where(&Card::IsAbleToHand), 1, 3);
  Duel::SendtoHand(chosen, REASON_EFFECT);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(condition)
      .Does(action::Search(copies))
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c10456559
