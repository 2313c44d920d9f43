// If this card is discarded from your hand to the Graveyard by a card effect: target 1 monster on
// the field; destroy it.
#include "families/dark_world.h"

namespace c25847467 {

constexpr Passcode id = 25847467;

static bool target(const Call& call) {
  Query monsters = Both(LOCATION_MZONE);
  if (call.IsProbe()) return !call.chkc || monsters.Matches(call.chkc);
  Group targets;
  if (Duel::IsExistingTarget(monsters)) targets = step::Target(call.tp, HINTMSG_DESTROY, monsters);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(targets));
  return true;
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(dark_world::DiscardedByEffect)
      .SetTarget(target)
      .SetOperation(step::DestroyTargets)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25847467
