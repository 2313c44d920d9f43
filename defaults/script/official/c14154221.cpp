// Once per turn, when a monster is Special Summoned by one of the summoning effects that mark their
// summons in the band this card answers: you can target 1 card on the field; destroy it.
#include "card_script.h"

namespace c14154221 {

constexpr Passcode id = 14154221;

static bool in_band(Card c) {
  SummonType type = c.GetSummonType();
  return type >= SUMMON_TYPE_SPECIAL + 150 && type < SUMMON_TYPE_SPECIAL + 180;
}

static bool descon(const Call& call) { return call.eg.IsExists(in_band); }

static bool destg(const Call& call) {
  Card c = call.Handler();
  if (call.chkc) return call.chkc->IsOnField();
  if (call.IsProbe() && (!c.IsRelateToEffect(call.e) || c.IsStatus(STATUS_CHAINING))) return false;
  return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY, Both(LOCATION_ONFIELD));
}

static void desop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  if (Card tc = step::RelatedTarget(call)) Duel::Destroy(tc, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c).Register();
  OptionalTrigger(c, LOCATION_SZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetCountLimit(1)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14154221
