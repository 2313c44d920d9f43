// Must be Ritual Summoned. Once per turn: declare monster, Spell or Trap; each player sends 1 card
// of that kind from their Deck to the Graveyard. Your opponent can discard 1 card instead, while
// this effect can still be negated.
#include "card_script.h"

namespace c21496848 {

constexpr Passcode id = 21496848;

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetFieldGroupCount(call.tp, LOCATION_DECK) > 0 &&
           Duel::GetFieldGroupCount(call.Opponent(), LOCATION_DECK) > 0;
  }
  Duel::Hint(HINT_SELECTMSG, call.tp, aux::Stringid(id, 5));
  int kind = Duel::SelectOption(call.tp,
                                {aux::Stringid(id, 1), aux::Stringid(id, 2), aux::Stringid(id, 3)});
  call.e.SetLabel(kind);
  Duel::SetPossibleOperationInfo(CATEGORY_HANDES, Amount(call.Opponent(), 1));
  Duel::SetPossibleOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, PLAYER_ALL, LOCATION_DECK));
  return true;
}

static void operation(const Call& call) {
  Player opponent = call.Opponent();
  if (Duel::GetFieldGroupCount(opponent, LOCATION_HAND) > 0 && Duel::IsChainDisablable(0) &&
      Duel::SelectYesNo(opponent, aux::Stringid(id, 4))) {
    Duel::DiscardHand(
        opponent, [](Card) { return true; }, 1, 1, REASON_EFFECT | REASON_DISCARD);
    return;
  }
  constexpr CardType kinds[] = {TYPE_MONSTER, TYPE_SPELL, TYPE_TRAP};
  CardType kind = kinds[call.e.GetLabel()];
  auto of_kind = [kind](Card c) { return c.IsType(kind); };
  Group sent =
      step::Select(call.tp, HINTMSG_TOGRAVE, Own(call.tp, LOCATION_DECK).Where(of_kind), 1, 1);
  Group theirs =
      step::Select(opponent, HINTMSG_TOGRAVE, Own(opponent, LOCATION_DECK).Where(of_kind), 1, 1);
  sent.Merge(theirs);
  Duel::SendtoGrave(sent, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_HANDES | CATEGORY_TOGRAVE)
      .SetCountLimit(1)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GISHKI}};
}

}  // namespace c21496848
