// When Normal Summoned: Special Summon a Level 4 or lower monster from the hand, then change this
// card to Defense Position.
#include "card_script.h"

namespace c25259669 {

constexpr Passcode id = 25259669;

// Level is the sole test here: a Level 4 monster passes and a Level 5 fails. Whether it can be
// summoned is checked separately by the probe in target.
static Query recruits(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([](Card c) { return c.IsLevelBelow(4); });
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return step::HasRoom(call.tp) &&
           Duel::IsExistingMatchingCard(recruits(call).Where(step::Summonable(call)));
  }
  Card c = call.Handler();
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_HAND));
  // The position change is declared as certain only from Attack Position, since operation leaves a
  // card in Defense Position as it is.
  if (c.IsAttackPos()) Duel::SetOperationInfo(CATEGORY_POSITION, TheCards(c, call.tp));
  Duel::SetPossibleOperationInfo(CATEGORY_POSITION, TheCards(c, call.tp));
  return true;
}

static void operation(const Call& call) {
  // The position change depends on the summon: if nothing is summoned, this card keeps its
  // position.
  if (!step::SummonOne(call, recruits(call))) return;
  Card c = step::RelatedSelf(call);
  if (!c || !c.IsAttackPos()) return;
  // Makes the position change happen after the summon, not simultaneously with it.
  Duel::BreakEffect();
  Duel::ChangePosition(c, POS_FACEUP_DEFENSE);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_POSITION)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25259669
