// Cannot be Special Summoned. It can only be Tribute Summoned by Tributing DARK monsters, and it
// cannot be Tributed by card effects. At the start of your opponent's Draw Phase: look at the top
// card of their Deck, and you can place it on the bottom of the Deck.
#include "card_script.h"

namespace c29424328 {

constexpr Passcode id = 29424328;

static bool condition(const Call& call) {
  return Duel::IsTurnPlayer(call.Opponent()) &&
         Duel::GetFieldGroupCount(call.Opponent(), LOCATION_DECK) > 0;
}

static void operation(const Call& call) {
  Group top = Duel::GetDecktopGroup(call.Opponent(), 1);
  if (top.empty()) return;
  Duel::ConfirmCards(call.tp, top);
  int option = Duel::SelectOption(call.tp, {aux::Stringid(id, 1), aux::Stringid(id, 2)});
  if (option == 1) Duel::MoveSequence(top.GetFirst(), SEQ_DECKBOTTOM);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .Register();
  SingleEffect(c, EFFECT_TRIBUTE_LIMIT)
      .SetValue([](Effect, Card tribute) { return !tribute.IsAttribute(ATTRIBUTE_DARK); })
      .Register();
  SingleEffect(c, EFFECT_UNRELEASABLE_EFFECT).WhileIn(LOCATION_MZONE).SetValue(1).Register();

  ForcedTrigger(c, LOCATION_MZONE, EVENT_PREDRAW)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(condition)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c29424328
