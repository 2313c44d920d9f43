// The Dragon Rulers' costs: this card and another from the hand.
#include "card_script.h"
#include "payments.h"

namespace DragonRuler {
namespace {

// `own_part` gives only its probe and its tags, since the two cards are discarded together.
Callback DiscardTogether(Cost::Tagged own_part, Filter other) {
  Callback cost = [=](const Call& call) {
    return payments::DiscardWithAnother(call, other) && (!call.IsProbe() || own_part(call));
  };
  return cost.WithTags(own_part.tags);
}

}  // namespace

Callback SelfDiscardToGraveCost(Attribute attribute) {
  return DiscardTogether(Cost::SelfDiscardToGrave, [attribute](Card c) {
    return c.IsAttribute(attribute) && c.IsAbleToGraveAsCost();
  });
}

Callback SelfDiscardCost(Attribute attribute) {
  return DiscardTogether(Cost::SelfDiscard, [attribute](Card c) {
    return c.IsAttribute(attribute) || c.IsRace(RACE_DRAGON);
  });
}

}  // namespace DragonRuler
