// Send 1 face-up copy of the named Field Spell you control to the Graveyard: destroy all other
// cards on the field.
#include "card_script.h"

namespace c504700060 {

// Clears the field at the price of one face-up field card. The cost, the target check and the
// operation share two queries: one finds cards that can pay, the other finds what would be
// destroyed.
constexpr Passcode id = 504700060;

// A card can pay only if something besides it and this monster is on the field. With just those
// two there, paying would leave nothing to destroy, so the effect is not offered.
static Query fields(const Call& call) {
  return Own(call.tp, LOCATION_ONFIELD).Where([self = call.Handler()](Card c) {
    return c.IsFaceup() && c.IsCode(CARD_UMI) && c.IsAbleToGraveAsCost() &&
           Duel::IsExistingMatchingCard(Both(LOCATION_ONFIELD).Except(c).Except(self));
  });
}

static bool descost(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(fields(call));
  Duel::SendtoGrave(step::SelectOne(call.tp, HINTMSG_TOGRAVE, fields(call)), REASON_COST);
  return true;
}

static Query others(const Call& call) { return Both(LOCATION_ONFIELD).Except(call.Handler()); }

static bool destg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(others(call));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(Duel::GetMatchingGroup(others(call))));
  return true;
}

static void desop(const Call& call) {
  Card c = call.Handler();
  // If this monster is face-down at resolution it is not spared, and goes with the rest.
  Query doomed = c.IsFaceup() ? others(call) : Both(LOCATION_ONFIELD);
  Duel::Destroy(Duel::GetMatchingGroup(doomed), REASON_EFFECT);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetCost(descost)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_UMI}}; }

}  // namespace c504700060
