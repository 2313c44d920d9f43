// Also DARK on the field. Once per turn by name: discard 1 LIGHT or DARK monster; send 1 monster of
// the other of these Attributes from the Deck to the Graveyard, and you cannot Special Summon
// monsters of its name for the rest of this turn.
#include "card_script.h"

namespace c18859369 {

constexpr Passcode id = 18859369;
constexpr Attribute kLightOrDark = ATTRIBUTE_LIGHT | ATTRIBUTE_DARK;

static Query opposites(Player tp, Attribute discarded) {
  return Own(tp, LOCATION_DECK).Where([discarded](Card c) {
    return c.IsAttribute(kLightOrDark) && !c.IsAttribute(discarded) && c.IsAbleToGrave();
  });
}

static bool cost(const Call& call) {
  Filter discardable = [tp = call.tp](Card c) {
    return c.IsAttribute(kLightOrDark) && c.IsDiscardable() &&
           Duel::IsExistingMatchingCard(opposites(tp, c.GetAttribute()));
  };
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_HAND).Where(discardable));
  }
  Duel::DiscardHand(call.tp, discardable, 1, 1, REASON_COST | REASON_DISCARD);
  call.e.SetLabel(Duel::GetOperatedGroup().GetFirst().GetAttribute());
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void operation(const Call& call) {
  Card sent =
      step::SelectOne(call.tp, HINTMSG_TOGRAVE, opposites(call.tp, call.e.GetLabel<Attribute>()));
  if (!sent || Duel::SendtoGrave(sent, REASON_EFFECT) == 0 || !sent.IsLocation(LOCATION_GRAVE))
    return;
  step::LockPlayer(call, EFFECT_CANNOT_SPECIAL_SUMMON)
      .SetDescription(aux::Stringid(id, 1))
      .SetLabel(sent.GetCode())
      .SetTarget([](Effect e, Card c) { return c.IsCode(e.GetLabel()); });
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_ADD_ATTRIBUTE).WhileIn(LOCATION_MZONE).SetValue(ATTRIBUTE_DARK).Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOGRAVE)
      .SetCountLimit(1, id)
      .SetCost(cost)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18859369
