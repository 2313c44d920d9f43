// You can target 1 other face-up Graydle card you control and 1 card your opponent controls;
// destroy them. During your End Phase: you can add 1 Graydle card from your Deck to your hand. You
// can use only 1 effect of this card's name per turn, and only once that turn.
#include "families/graydle.h"

namespace c2759860 {

constexpr Passcode id = 2759860;

static bool destg(const Call& call) {
  if (call.chkc) return false;
  Query own = Own(call.tp, LOCATION_ONFIELD).Where(graydle::IsFaceup).Except(call.Handler());
  Query theirs = Opposing(call.tp, LOCATION_ONFIELD);
  if (call.IsProbe()) return Duel::IsExistingTarget(own) && Duel::IsExistingTarget(theirs);
  Group targets = step::Target(call.tp, HINTMSG_DESTROY, own);
  targets.Merge(step::Target(call.tp, HINTMSG_DESTROY, theirs));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(targets));
  return true;
}

static void desop(const Call& call) {
  if (step::RelatedSelf(call)) step::DestroyTargets(call);
}

static bool thcon(const Call& call) { return Duel::IsTurnPlayer(call.tp); }

static void initial_effect(Card c) {
  Activation(c).Register();

  Ignition(c, LOCATION_SZONE)
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_PHASE + PHASE_END)
      .Does(
          action::SearchIfRelated(Yours(LOCATION_DECK, graydle::Is), action::Chosen::kForNoPlayer))
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GRAYDLE}};
}

}  // namespace c2759860
