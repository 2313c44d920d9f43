// FLIP: Target 1 face-up DARK monster your opponent controls; take control of it for as long as
// this card points to it.
#include "families/charmer.h"

namespace c19327348 {

// Targets one opposing face-up DARK monster, then links this card to it and registers a control
// effect on it that applies only while the link lasts.
constexpr Passcode id = 19327348;

static Query takeable(Player tp) {
  return Opposing(tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsAttribute(ATTRIBUTE_DARK) && c.IsControlerCanBeChanged();
  });
}

static bool target(const Call& call) {
  if (call.chkc) return takeable(call.tp).Matches(call.chkc);
  // Passes even when nothing can be taken; the effect then resolves without a target.
  if (call.IsProbe()) return true;
  Group targets;
  // If battle has already marked this card destroyed, no target is picked and operation returns
  // early.
  if (!call.Handler().IsStatus(STATUS_BATTLE_DESTROYED) &&
      Duel::IsExistingTarget(takeable(call.tp))) {
    targets = step::Target(call.tp, HINTMSG_CONTROL, takeable(call.tp));
  }
  Duel::SetOperationInfo(CATEGORY_CONTROL, TheCards(targets));
  return true;
}

// The handler is the taken monster, while the owner is the flipped card holding the link.
static bool still_pointed(Effect e) { return e.GetOwner().IsHasCardTarget(e.GetHandler()); }

static void operation(const Call& call) {
  Card c = step::FaceupSelf(call);
  Card tc = Duel::GetFirstTarget();
  if (!c || !tc || !tc.IsRelateToEffect(call.e) || !tc.IsFaceup() || tc.IsImmuneToEffect(call.e)) {
    return;
  }
  // still_pointed reads this link; without it the control effect's condition would fail.
  c.SetCardTarget(tc);
  Effect::CreateEffect(c)
      .SetType(EFFECT_TYPE_SINGLE)
      .SetCode(EFFECT_SET_CONTROL)
      .SetValue(call.tp)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .SetCondition(still_pointed)
      .RegisterOn(tc);
}

static void initial_effect(Card c) {
  FlipEffect(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_CONTROL)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19327348
