// When a monster you control is sent to your Graveyard: target 1 monster on the field; destroy it.
#include "card_script.h"

namespace c504700059 {

constexpr Passcode id = 504700059;

// The monsters are kept as they reach the Graveyard: one that has moved on since (banished from
// there by an earlier link's cost, say) still counts as it was sent there.
static bool sent_mine(Card c, Player tp) {
  return c.IsControler(tp) && c.IsPreviousLocation(LOCATION_MZONE);
}

// Its Type is what an effect may change while it lies in the Graveyard: one that has not moved
// since is asked as the Trap is offered, and one that has moved on as it was sent there.
static bool monster(Card c, Player) { return c.IsMonster(); }

static bool condition(const Call& call) { return step::CountEventCardsAsOffered(call) > 0; }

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
  step::KeepEventCardsFor(answer, sent_mine, monster);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700059
