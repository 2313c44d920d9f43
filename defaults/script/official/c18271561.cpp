// When a face-up monster you control is destroyed and sent to the Graveyard: destroy the face-up
// monster with the lowest ATK on the field, and each player takes damage equal to half its ATK.
#include "card_script.h"

namespace c18271561 {

constexpr Passcode id = 18271561;

// The cards are kept as the move left them: one that has moved on since (banished from the
// Graveyard by an earlier link's cost, say) still counts as it was sent there.
static bool destroyed_faceup(Card c, Player tp) {
  return c.IsPreviousLocation(LOCATION_MZONE) && c.IsPreviousPosition(POS_FACEUP) &&
         c.IsPreviousControler(tp) && c.IsReason(REASON_DESTROY);
}

static bool condition(const Call& call) { return step::CountKeptEventCards(call) > 0; }

static Query faceup_monsters() { return Both(LOCATION_MZONE).Where(&Card::IsFaceup); }

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(faceup_monsters());
  Group weakest = Duel::GetMatchingGroup(faceup_monsters()).GetMinGroup(&Card::GetAttack).cards;
  Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = weakest, .count = 1});
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(PLAYER_ALL, 0));
  return true;
}

static void activate(const Call& call) {
  Group monsters = Duel::GetMatchingGroup(faceup_monsters());
  if (monsters.empty()) return;
  Group weakest = monsters.GetMinGroup(&Card::GetAttack).cards;
  if (weakest.size() > 1) weakest = step::Select(call.tp, HINTMSG_DESTROY, weakest);
  int half = Half(weakest.GetFirst().GetAttack());
  if (Duel::Destroy(weakest, REASON_EFFECT) == 0) return;
  Duel::Damage(call.tp, half, REASON_EFFECT, true);
  Duel::Damage(call.Opponent(), half, REASON_EFFECT, true);
  Duel::RDComplete();
}

static void initial_effect(Card c) {
  Effect sweep = Activation(c, EVENT_TO_GRAVE)
                     .SetCategory(CATEGORY_DESTROY | CATEGORY_DAMAGE)
                     .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
                     .SetCondition(condition)
                     .SetTarget(target)
                     .SetOperation(activate)
                     .Register();
  step::KeepEventCardsFor(sweep, destroyed_faceup);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18271561
