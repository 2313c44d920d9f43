// When a face-up monster you control is banished: the ATK of every face-up monster on the field
// becomes 0.
#include "card_script.h"

namespace c17521642 {

constexpr Passcode id = 17521642;

// The cards are kept as the move left them: one that has moved on since (by an earlier link's
// cost, say) still counts as it arrived.
static bool banished_mine(Card c, Player tp) {
  return c.IsPreviousControler(tp) && c.IsControler(tp) && c.IsPreviousLocation(LOCATION_MZONE) &&
         c.IsPreviousPosition(POS_FACEUP);
}

static bool condition(const Call& call) { return step::CountKeptEventCards(call) > 0; }

static Query faceup_monsters() { return Both(LOCATION_MZONE).Where(&Card::IsFaceup); }

static bool target(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(faceup_monsters());
}

static void activate(const Call& call) {
  for (Card monster : Duel::GetMatchingGroup(faceup_monsters())) {
    step::Give(call.Handler(), monster, EFFECT_SET_ATTACK_FINAL, 0);
  }
}

static void initial_effect(Card c) {
  Effect fall = Activation(c, EVENT_REMOVE)
                    .SetCategory(CATEGORY_ATKCHANGE)
                    .SetCondition(condition)
                    .SetTarget(target)
                    .SetOperation(activate)
                    .Register();
  step::KeepEventCardsFor(fall, banished_mine);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17521642
