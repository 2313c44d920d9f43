// Only 1 Earthbound Immortal can be on the field. Destroyed while there is no face-up Field Spell.
// Cannot be targeted for attacks; can attack directly. If this face-up card leaves the field,
// except by its own effect or to the Deck: destroy all face-up monsters your opponent controls, and
// inflict 800 damage to your opponent for each one destroyed.
#include "families/earthbound.h"

namespace c10875327 {

constexpr Passcode id = 10875327;

static bool descon(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousPosition(POS_FACEUP) && !c.IsLocation(LOCATION_DECK) &&
         (!c.GetReasonEffect() || c.GetReasonEffect().GetOwner() != c);
}

static Query faceup_theirs(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup);
}

static bool destg(const Call& call) {
  if (call.IsProbe()) return true;
  Group monsters = Duel::GetMatchingGroup(faceup_theirs(call));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(monsters));
  if (!monsters.empty()) {
    Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), 800 * monsters.size()));
  }
  return true;
}

static void desop(const Call& call) {
  int destroyed = Duel::Destroy(Duel::GetMatchingGroup(faceup_theirs(call)), REASON_EFFECT);
  if (destroyed > 0) Duel::Damage(call.Opponent(), 800 * destroyed, REASON_EFFECT);
}

static void initial_effect(Card c) {
  earthbound::AddImmortalFrame(c);

  ForcedTrigger(c, EVENT_LEAVE_FIELD)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_DAMAGE)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_EARTHBOUND_IMMORTAL}};
}

}  // namespace c10875327
