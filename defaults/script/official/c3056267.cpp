// FLIP, except in the Battle Phase: target 1 monster that the opponent controls; switch control of
// it and this card.
#include "card_script.h"

namespace c3056267 {

// Swaps control of this card and one opposing monster, chosen as the flip effect activates and
// exchanged at resolution only if both are still related to it.
constexpr Passcode id = 3056267;

static bool condition(const Call&) { return !Duel::IsBattlePhase(); }

static bool target(const Call& call) {
  // Passes even when the opponent has no monster to take; only a candidate offered through chkc is
  // refused.
  if (call.IsProbe()) return !call.chkc;
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsAbleToChangeControler);
  // Nothing is targeted or declared here, so operation needs its check on tc.
  if (!Duel::IsExistingTarget(monsters)) return true;
  Group chosen = step::Target(call.tp, HINTMSG_CONTROL, monsters);
  // This card changes sides too, so it is declared beside the target.
  return step::Declare(call, CATEGORY_CONTROL, TheCards(chosen + call.Handler()));
}

static void operation(const Call& call) {
  Card c = step::RelatedSelf(call);
  Card tc = step::RelatedTarget(call);
  if (c && tc) Duel::SwapControl(c, tc);
}

static void initial_effect(Card c) {
  FlipEffect(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_CONTROL)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c3056267
