// When your opponent sends a face-up Synchro Monster you control to the Graveyard: target 1 of your
// banished Spells; add it to your hand.
#include "card_script.h"

namespace c23327298 {

constexpr Passcode id = 23327298;

// The cards are kept as the move left them: one that has moved on since (banished from the
// Graveyard by an earlier link's cost, say) still counts as it was sent there.
static bool lost_face_up(Card c, Player tp) {
  return c.IsPreviousLocation(LOCATION_ONFIELD) && c.IsPreviousPosition(POS_FACEUP) &&
         c.IsPreviousControler(tp) && c.IsControler(tp) && c.GetReasonPlayer() != tp;
}

// Its Type is what an effect may change while it lies in the Graveyard: one that has not moved
// since is asked as the Trap is offered, and one that has moved on as it was sent there.
static bool synchro(Card c, Player) { return c.IsType(TYPE_SYNCHRO); }

static bool condition(const Call& call) { return step::CountEventCardsAsOffered(call) > 0; }

static bool target(const Call& call) {
  Query spells = Own(call.tp, LOCATION_REMOVED).Where([](Card c) {
    return c.IsFaceup() && c.IsSpell() && c.IsAbleToHand();
  });
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_ATOHAND, spells);
}

static void activate(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) step::AddToHand(call.tp, tc);
}

static void initial_effect(Card c) {
  Effect recall = Activation(c, EVENT_TO_GRAVE)
                      .SetCategory(CATEGORY_TOHAND)
                      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP)
                      .SetCondition(condition)
                      .SetTarget(target)
                      .SetOperation(activate)
                      .Register();
  step::KeepEventCardsFor(recall, lost_face_up, synchro);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23327298
