// If this card inflicts battle damage to your opponent: add 1 Goblin card from your Deck to your
// hand, unless your opponent gives you 1 card from their hand to negate this effect.
#include "card_script.h"
#include "families/goblin.h"

namespace c12152769 {

constexpr Passcode id = 12152769;

static bool condition(const Call& call) { return call.ep == call.Opponent(); }

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void operation(const Call& call) {
  Player opponent = call.Opponent();
  if (Duel::GetFieldGroupCount(opponent, LOCATION_HAND) > 0 &&
      Duel::SelectYesNo(opponent, aux::Stringid(id, 1))) {
    Duel::Hint(HINT_SELECTMSG, opponent, aux::Stringid(id, 2));
    Group given = Duel::GetFieldGroup(opponent, LOCATION_HAND).Select(opponent, 1);
    Duel::SendtoHand(given, REASON_EFFECT, call.tp);
    if (Duel::IsChainDisablable(0)) {
      Duel::NegateEffect(0);
      return;
    }
  }
  step::AddToHand(call.tp,
                  Own(call.tp, LOCATION_DECK).Where(goblin::Is).Where(&Card::IsAbleToHand));
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_BATTLE_DAMAGE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GOBLIN}};
}

}  // namespace c12152769
