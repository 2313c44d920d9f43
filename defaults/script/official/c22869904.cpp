// When a face-up Spell your opponent controls in a Spell & Trap Zone is sent to the Graveyard:
// target 1 face-up monster on the field; destroy it.
#include "card_script.h"

namespace c22869904 {

constexpr Passcode id = 22869904;

// The cards are kept as the move left them: one that has moved on since (banished from the
// Graveyard by an earlier link's cost, say) still counts as it was sent there.
static bool opponents_face_up(Card c, Player tp) {
  return c.IsPreviousControler(tp.Opponent()) && c.IsPreviousLocation(LOCATION_SZONE) &&
         c.IsPreviousPosition(POS_FACEUP) && c.GetPreviousSequence() != 5;
}

// Its Type is what an effect may change while it lies in the Graveyard: one that has not moved
// since is asked as the Trap is offered, and one that has moved on as it was sent there.
static bool spell(Card c, Player) { return c.IsSpell(); }

static bool condition(const Call& call) { return step::CountEventCardsAsOffered(call) > 0; }

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY,
                                Both(LOCATION_MZONE).Where(&Card::IsFaceup));
}

static void activate(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) Duel::Destroy(tc, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Effect strike = Activation(c, EVENT_TO_GRAVE)
                      .SetCategory(CATEGORY_DESTROY)
                      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
                      .SetCondition(condition)
                      .SetTarget(target)
                      .SetOperation(activate)
                      .Register();
  step::KeepEventCardsFor(strike, opponents_face_up, spell);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22869904
