// Target 1 monster you control and 1 face-up card the opponent controls: destroy your monster, and
// if you do, negate that card's effects until the end of the turn. If this Set card is sent to the
// Graveyard: you can target 1 face-up card the opponent controls; negate its effects. Each effect
// once per turn by name.
#include "card_script.h"

namespace c26116996 {

constexpr Passcode id = 26116996;

struct Roles {
  Group group_to_destroy;
  Group group_to_negate;
};

static Query negatable(Player tp) {
  return Opposing(tp, LOCATION_ONFIELD).Where(&Card::IsNegatable);
}

static bool target(const Call& call) {
  if (call.chkc) return false;
  Query yours = Own(call.tp, LOCATION_MZONE);
  Query theirs = negatable(call.tp);
  if (call.IsProbe()) return Duel::IsExistingTarget(yours) && Duel::IsExistingTarget(theirs);
  Group pool = Duel::GetTargetGroup(yours) + Duel::GetTargetGroup(theirs);
  Group chosen = aux::SelectUnselectGroup(
      call.tp, pool,
      {.min = 2, .check = aux::dpcheck(&Card::GetControler), .hint = HINTMSG_TARGET});
  Duel::SetTargetCard(chosen);
  auto [to_destroy, to_negate] = chosen.Split([&call](Card c) { return c.IsControler(call.tp); });
  call.e.GetChainData<Roles>() = {to_destroy, to_negate};
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(to_destroy, call.tp));
  Duel::SetOperationInfo(CATEGORY_DISABLE, TheCards(to_negate, call.tp));
  return true;
}

static void activate(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  Roles roles = call.e.GetChainData<Roles>();
  Card yours = (targets & roles.group_to_destroy).GetFirst();
  Card theirs = (targets & roles.group_to_negate).GetFirst();
  if (!yours || !yours.IsControler(call.tp) || Duel::Destroy(yours, REASON_EFFECT) == 0) return;
  if (theirs && theirs.IsControler(call.Opponent()) && theirs.IsNegatable()) {
    theirs.NegateEffects(call.Handler(), RESET_PHASE | PHASE_END, /*spells_and_traps=*/true);
  }
}

static bool negcon(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousLocation(LOCATION_ONFIELD) && c.IsPreviousPosition(POS_FACEDOWN);
}

static bool negtg(const Call& call) {
  return step::TargetAndDeclareForPlayer(call, CATEGORY_DISABLE, HINTMSG_NEGATE,
                                         negatable(call.tp));
}

static void negop(const Call& call) {
  if (Card tc = step::FaceupTarget(call))
    tc.NegateEffects(call.Handler(), RESET_NONE, /*spells_and_traps=*/true);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_DISABLE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 0})
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DISABLE)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCondition(negcon)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26116996
