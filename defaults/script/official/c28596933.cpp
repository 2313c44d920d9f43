// Return 1 Level 5 or higher Dragon you control to the hand, and if you do, destroy all Spells and
// Traps on the field.
#include "card_script.h"

namespace c28596933 {

// The Dragon is chosen as the effect resolves, not targeted, and the Spells and Traps are
// destroyed once it has reached the hand.
constexpr Passcode id = 28596933;

static bool thfilter(Card c) {
  return c.IsFaceup() && c.IsRace(RACE_DRAGON) && c.IsLevelAbove(5) && c.IsAbleToHand();
}

static Query dragons(Player tp) { return Own(tp, LOCATION_MZONE).Where(thfilter); }

// Once Set, this card is itself on the field, so without the exclusion it could satisfy the
// activation check alone.
static Query victims(const Call& call) {
  return Both(LOCATION_ONFIELD).Where(&Card::IsSpellTrap).Except(call.Handler());
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(dragons(call.tp)) &&
           Duel::IsExistingMatchingCard(victims(call));
  }
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_MZONE));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(Duel::GetMatchingGroup(victims(call))));
  return true;
}

static void activate(const Call& call) {
  Card dragon = step::SelectOne(call.tp, HINTMSG_RTOHAND, dragons(call.tp));
  // The count alone is not enough: a Fusion or Synchro Dragon goes to the Extra Deck instead of
  // the hand, and then nothing is destroyed.
  if (dragon && Duel::SendtoHand(dragon, REASON_EFFECT) > 0 && dragon.IsLocation(LOCATION_HAND)) {
    Duel::Destroy(Duel::GetMatchingGroup(victims(call)), REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Activation(c).SetCategory(CATEGORY_DESTROY).SetTarget(target).SetOperation(activate).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28596933
