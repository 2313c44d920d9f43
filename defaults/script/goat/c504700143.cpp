// Each time monsters are Normal or Special Summoned: destroy those with 1400 or less ATK.
#include "card_script.h"

namespace c504700143 {

constexpr Passcode id = 504700143;

static bool weak(Card c) { return c.IsFaceup() && c.IsAttackBelow(1400); }

// The summoned monsters are kept as they arrived: one that has moved on since is no longer one of
// them, though it may stand on the field again. Their face and ATK are asked again as the link
// resolves.
static bool descon(const Call& call) {
  return call.eg.IsExists(weak) && !call.Handler().IsStatus(STATUS_BATTLE_DESTROYED) &&
         step::KeepEventCards(call, [](Card) { return true; });
}

static bool destg(const Call& call) {
  if (call.IsProbe()) return true;
  Group summoned = step::KeptEventCards(call, call.eg);
  Duel::SetTargetCard(summoned);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(summoned.Filter(weak)));
  return true;
}

static void desop(const Call& call) {
  if (!step::FaceupSelf(call)) return;
  Group doomed = call.eg.Filter([e = call.e](Card c) { return weak(c) && c.IsRelateToEffect(e); });
  Duel::Destroy(doomed, REASON_EFFECT);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, LOCATION_MZONE, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700143
