// You can target 1 Guardian monster you control that cannot be Normal Summoned/Set; this turn, it
// can make a second attack during each Battle Phase. You can banish this card from your Graveyard,
// then target 1 Guardian monster in your Graveyard that cannot be Normal Summoned/Set; add it, or 1
// card in your Graveyard that it mentions, to your hand. You can only use each effect of 11496832
// once per turn.
#include "card_script.h"

namespace c11496832 {

constexpr Passcode id = 11496832;

static Query attackers(Player tp) {
  return Own(tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsOriginalSetCard(SET_GUARDIAN) && !c.IsSummonableCard() &&
           !c.IsHasEffect(EFFECT_EXTRA_ATTACK);
  });
}

static bool atktg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP, attackers(call.tp));
}

static void atkop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  SingleEffect(call.Handler(), EFFECT_EXTRA_ATTACK)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
      .SetDescription(aux::SystemString(3201))
      .SetValue(1)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .RegisterOn(tc);
}

// The cards in the Graveyard that `target` mentions and that can be added to the hand; this card
// leaves for the cost, so it is never one of them.
static Query listed(Card self, Player tp, Card target) {
  return Own(tp, LOCATION_GRAVE)
      .Where([target](Card c) { return target.ListsCode(c.GetCode()) && c.IsAbleToHand(); })
      .Except(self);
}

static bool option_holds(Card self, Player tp, Card c, int option) {
  if (option == 1) return c.IsAbleToHand();
  return Duel::IsExistingMatchingCard(listed(self, tp, c));
}

static Query guardians(Card self, Player tp, int option) {
  return Own(tp, LOCATION_GRAVE).Where([self, tp, option](Card c) {
    if (!c.IsMonster() || !c.IsSetCard(SET_GUARDIAN) || c.IsSummonableCard()) return false;
    return option ? option_holds(self, tp, c, option)
                  : option_holds(self, tp, c, 1) || option_holds(self, tp, c, 2);
  });
}

static bool thtg(const Call& call) {
  Card self = call.Handler();
  if (call.chkc) return guardians(self, call.tp, call.e.GetLabel()).Matches(call.chkc);
  if (call.IsProbe()) return step::CanTarget(call, guardians(self, call.tp, 0));
  Card tc = step::Target(call.tp, HINTMSG_TARGET, guardians(self, call.tp, 0)).GetFirst();
  int option =
      Duel::SelectEffect(call.tp, {{option_holds(self, call.tp, tc, 1), aux::Stringid(id, 2)},
                                   {option_holds(self, call.tp, tc, 2), aux::Stringid(id, 3)}});
  call.e.SetLabel(option);
  if (option == 1) {
    Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(Group::FromCards({tc})));
  } else {
    Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_GRAVE));
  }
  return true;
}

static void thop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  if (call.e.GetLabel() == 1) {
    step::AddToHand(call.tp, Group::FromCards({tc}));
    return;
  }
  step::AddToHand(call.tp, listed(call.Handler(), call.tp, tc));
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::SelfBanish)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GUARDIAN}};
}

}  // namespace c11496832
