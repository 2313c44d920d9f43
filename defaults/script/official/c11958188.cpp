// When a BUJIN monster you control is destroyed by battle: you can send this card from your hand to
// the Graveyard; destroy the monster that destroyed it.
#include "families/bujin.h"

namespace c11958188 {

constexpr Passcode id = 11958188;

// Keeps the victor of the first such monster, with its field id, as the battle ends: the fallen
// monster may move on before the trigger's link is made, and then no longer names what destroyed
// it.
static bool descon(const Call& call) {
  Player tp = call.tp;
  Group fallen = call.eg.Filter([tp](Card c) {
    return bujin::IsMember(c) && c.IsControler(tp) && c.IsPreviousControler(tp) &&
           c.IsLocation(LOCATION_GRAVE) && c.IsReason(REASON_BATTLE);
  });
  if (fallen.empty()) return false;
  step::Keep(call.e, fallen.GetFirst().GetReasonCard());
  return true;
}

struct Victor {
  Card card;
};

static Card victor(const Call& call) { return step::StillKept(call.e); }

static bool destg(const Call& call) {
  Card rc = victor(call);
  if (call.IsProbe()) return rc && rc.IsRelateToBattle();
  call.e.GetChainData<Victor>().card = rc;
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(rc));
  return true;
}

static void desop(const Call& call) {
  Card rc = call.e.GetChainData<Victor>().card;
  if (rc && rc.IsRelateToBattle()) Duel::Destroy(rc, REASON_EFFECT);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_HAND, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetCondition(descon)
      .SetCost(Cost::SelfToGrave)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_BUJIN}}; }

}  // namespace c11958188
