// When exactly 1 monster you control is destroyed by your opponent's card effect and sent to the
// Graveyard: target 1 monster your opponent controls; send it to the Graveyard, and inflict damage
// to your opponent equal to its original ATK.
#include "card_script.h"

namespace c20721759 {

constexpr Passcode id = 20721759;

// The cards are kept as the move left them: one that has moved on since (banished from the
// Graveyard by an earlier link's cost, say) still counts as it was sent there.
static bool destroyed_by_effect(Card c, Player tp) {
  return c.IsPreviousLocation(LOCATION_MZONE) && c.IsPreviousControler(tp) &&
         c.IsReason(REASON_DESTROY) && c.IsReason(REASON_EFFECT);
}

static bool condition(const Call& call) {
  return call.rp == call.Opponent() && call.eg.size() == 1 && step::CountKeptEventCards(call) > 0;
}

static bool target(const Call& call) {
  Query theirs = Opposing(call.tp, LOCATION_MZONE);
  if (call.IsProbe()) return step::CanTarget(call, theirs);
  Card tc = step::Target(call.tp, HINTMSG_TOGRAVE, theirs).GetFirst();
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, TheCards(tc));
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), tc.GetBaseAttack()));
  return true;
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  Duel::SendtoGrave(tc, REASON_EFFECT);
  if (!tc.IsLocation(LOCATION_GRAVE)) return;
  Duel::Damage(call.Opponent(), std::max(tc.GetBaseAttack(), 0), REASON_EFFECT);
}

static void initial_effect(Card c) {
  Effect payback = Activation(c, EVENT_TO_GRAVE)
                       .SetCategory(CATEGORY_TOGRAVE | CATEGORY_DAMAGE)
                       .SetProperty(EFFECT_FLAG_CARD_TARGET)
                       .SetCondition(condition)
                       .SetTarget(target)
                       .SetOperation(activate)
                       .Register();
  step::KeepEventCardsFor(payback, destroyed_by_effect);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20721759
