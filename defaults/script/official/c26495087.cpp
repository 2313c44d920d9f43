// When this card inflicts battle damage to your opponent: declare a card type; they send 1 card of
// that type from their Deck to the Graveyard.
#include "card_script.h"
#include "families/battle_damage_dealers.h"

namespace c26495087 {

constexpr Passcode id = 26495087;

static bool condition(const Call& call) { return call.ep == call.Opponent(); }

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_OPTION);
  int choice = Duel::SelectOption(call.tp, {DECLTYPE_MONSTER, DECLTYPE_SPELL, DECLTYPE_TRAP});
  call.e.SetLabel(1 << choice);
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, call.Opponent(), LOCATION_DECK));
  return true;
}

static void operation(const Call& call) {
  CardType type = static_cast<CardType>(call.e.GetLabel());
  Player opp = call.Opponent();
  Group sent = step::Select(opp, HINTMSG_TOGRAVE, Own(opp, LOCATION_DECK).Where([type](Card c) {
    return c.IsType(type) && c.IsAbleToGrave();
  }),
                            1, 1);
  if (!sent.empty()) Duel::SendtoGrave(sent, REASON_EFFECT);
}

static void initial_effect(Card c) {
  battle_damage_dealers::DamageTrigger(c, /*forced=*/true, id)
      .SetCategory(CATEGORY_TOGRAVE)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26495087
