// When a monster you control is sent to your Graveyard: target 1 monster on the field; destroy it.
#include "card_script.h"

namespace c504700059 {

constexpr Passcode id = 504700059;

// The monsters are kept as they reach the Graveyard: one that has moved on since (banished from
// there by an earlier link's cost, say) still counts as it was sent there.
static bool sent_mine(Card c, Player tp) {
  return c.IsMonster() && c.IsControler(tp) && c.IsPreviousLocation(LOCATION_MZONE);
}

static bool condition(const Call& call) { return step::CountKeptEventCards(call) > 0; }

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY, Both(LOCATION_MZONE));
}

static void initial_effect(Card c) {
  Effect answer = Activation(c, EVENT_TO_GRAVE)
                      .SetCategory(CATEGORY_DESTROY)
                      .SetProperty(EFFECT_FLAG_CARD_TARGET)
                      .SetCondition(condition)
                      .SetTarget(target)
                      .SetOperation(step::DestroyTargets)
                      .Register();
  step::KeepEventCardsFor(answer, sent_mine);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700059
