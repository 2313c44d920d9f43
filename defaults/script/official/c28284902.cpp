// If a face-up Morphtronic monster is Normal, Flip or Special Summoned in Attack Position: you can
// change it to Defense Position.
#include "families/morphtronic.h"

namespace c28284902 {

constexpr Passcode id = 28284902;

static bool turnable(Card c) {
  return c.IsFaceup() && morphtronic::IsMonster(c) && c.IsAttackPos() && c.IsCanChangePosition();
}

// The summoned monsters are kept as they arrived: one that has moved on since is no longer one of
// them, though it may stand on the field again.
static bool poscon(const Call& call) {
  return step::KeepEventCards(call, [](Card) { return true; });
}

static bool postg(const Call& call) {
  Group summoned = step::KeptEventCards(call, call.eg);
  if (call.IsProbe()) return summoned.IsExists(turnable);
  Duel::SetTargetCard(summoned);
  Duel::SetOperationInfo(CATEGORY_POSITION, TheCards(call.eg));
  return true;
}

static void posop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Group turned = call.eg.Filter([e = call.e](Card c) {
    return c.IsRelateToEffect(e) && c.IsFaceup() && morphtronic::Is(c) && c.IsAttackPos();
  });
  Duel::ChangePosition(turned, POS_FACEUP_DEFENSE);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_POSITION)
      .SetCondition(poscon)
      .SetTarget(postg)
      .SetOperation(posop)
      .RegisterWithClones({EVENT_FLIP_SUMMON_SUCCESS, EVENT_SPSUMMON_SUCCESS});
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MORPHTRONIC}};
}

}  // namespace c28284902
