// Reveal 1 Primite card or Normal Monster in your hand, except a card of this name, unless you
// control a face-up Normal Monster or Level 5 or higher Primite monster that is not a Token; target
// 1 other card on the field: negate its effects, and if you do, banish it. You can Set this card
// from your Graveyard while you control a face-up Primite monster. You can use each effect of this
// card's name only once per turn.
#include "families/paleozoic.h"

namespace c29095457 {

constexpr Passcode id = 29095457;

static Query revealed(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Except(call.Handler()).Where([](Card c) {
    return (c.IsSetCard(SET_PRIMITE) || (c.IsMonster() && c.IsType(TYPE_NORMAL))) &&
           !c.IsPublic() && !c.IsCode(id);
  });
}

static bool cost(const Call& call) {
  bool reveal = Duel::IsExistingMatchingCard(revealed(call));
  bool unlocked =
      Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where(paleozoic::Unlocks));
  if (call.IsProbe()) return reveal || unlocked;
  int option = 1;
  if (reveal && unlocked) {
    option =
        Duel::SelectEffect(call.tp, {{true, aux::Stringid(id, 2)}, {true, aux::Stringid(id, 3)}});
  } else if (unlocked) {
    option = 2;
  }
  if (option == 1) {
    Card card = step::SelectOne(call.tp, HINTMSG_CONFIRM, revealed(call));
    Duel::ConfirmCards(call.Opponent(), card);
    Duel::ShuffleHand(call.tp);
  }
  return true;
}

static Query targets(const Call& call) {
  return Both(LOCATION_ONFIELD).Except(call.Handler()).Where([](Card c) {
    return c.IsNegatable() && c.IsAbleToRemove();
  });
}

static bool target(const Call& call) {
  if (call.chkc) return targets(call).Matches(call.chkc);
  if (call.IsProbe()) return step::CanTarget(call, targets(call));
  Group g = step::Target(call.tp, HINTMSG_NEGATE, targets(call));
  Duel::SetOperationInfo(CATEGORY_DISABLE, TheCards(g, call.tp));
  Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(g, call.tp));
  return true;
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || !tc.IsNegatable() || !tc.IsCanBeDisabledByEffect(call.e)) return;
  tc.NegateEffects(call.Handler());
  Duel::AdjustInstantly(tc);
  if (tc.IsDisabled()) Duel::Remove(tc, POS_FACEUP, REASON_EFFECT);
}

static bool setcon(const Call& call) { return paleozoic::ControlsPrimite(call.tp); }

static bool settg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsSSetable();
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(call.Handler(), call.tp));
  return true;
}

static void setop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (c && c.IsSSetable()) Duel::SSet(call.tp, c);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DISABLE | CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SET)
      .SetCountLimit(1, {id, 1})
      .SetCondition(setcon)
      .SetTarget(settg)
      .SetOperation(setop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_PRIMITE}};
}

}  // namespace c29095457
