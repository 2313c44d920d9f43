// Target up to as many face-up cards on the field as you control "Gladiator" monsters of different
// names; destroy them.
#include "families/gladiator.h"

namespace c16990348 {

constexpr Passcode id = 16990348;

static bool gladiator_monster(Card c) { return c.IsFaceup() && c.IsSetCard(SET_GLADIATOR); }

static Query destroyable(const Call& call) {
  return Both(LOCATION_ONFIELD).Where(&Card::IsFaceup).Except(call.Handler());
}

static bool target(const Call& call) {
  if (call.chkc) return destroyable(call).Matches(call.chkc);
  Query own = Own(call.tp, LOCATION_MZONE).Where(gladiator_monster);
  if (call.IsProbe())
    return Duel::IsExistingMatchingCard(own) && Duel::IsExistingTarget(destroyable(call));
  int ct = Duel::GetMatchingGroup(own).GetClassCount(&Card::GetCode);
  Group g = step::Target(call.tp, HINTMSG_DESTROY, destroyable(call), 1, ct);
  return step::Declare(call, CATEGORY_DESTROY, TheCards(g));
}

// A target that was turned face-down is spared.
static void activate(const Call& call) {
  Group g = Duel::GetTargetCards(call.e).Filter(&Card::IsFaceup);
  if (!g.empty()) Duel::Destroy(g, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GLADIATOR}};
}

}  // namespace c16990348
