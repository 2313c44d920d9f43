// When your opponent activates a monster effect: destroy 1 Battlin' Boxer or Number Xyz Monster you
// control, and if you do, negate the activation, and if you do that, destroy that card. Then you
// can Special Summon 1 Battlin' Boxer Xyz Monster of another name from your Extra Deck, and attach
// this card to it as material. You can activate only 1 card of this name per turn.
#include "families/battlin_boxer.h"

namespace c19688343 {

constexpr Passcode id = 19688343;

static bool condition(const Call& call) {
  return call.rp == call.Opponent() && call.re.IsMonsterEffect() && Duel::IsChainNegatable(call.ev);
}

static Query sacrifices(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsType(TYPE_XYZ) && c.IsSetCard({SET_BATTLIN_BOXER, SET_NUMBER});
  });
}

static Query successors(const Call& call, Passcode gone) {
  return Own(call.tp, LOCATION_EXTRA)
      .Where([gone](Card c) {
        return battlin_boxer::IsMember(c) && c.IsType(TYPE_XYZ) && !c.IsCode(gone);
      })
      .Where(step::Summonable(call))
      .Where([tp = call.tp](Card c) { return Duel::GetLocationCountFromEx(tp, {}, c) > 0; });
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(sacrifices(call));
  step::DeclareNegateAndDestroy(call);
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_EXTRA));
  return true;
}

static void activate(const Call& call) {
  Card own = step::SelectOne(call.tp, HINTMSG_DESTROY, sacrifices(call));
  if (!own || Duel::Destroy(own, REASON_EFFECT) == 0 || !step::NegateAndDestroy(call)) return;
  Passcode gone = own.GetCode();
  if (!Duel::IsExistingMatchingCard(successors(call, gone)) ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) {
    return;
  }
  Card xyz = step::SelectOne(call.tp, HINTMSG_SPSUMMON, successors(call, gone));
  if (!xyz) return;
  Duel::BreakEffect();
  Card c = call.Handler();
  if (Duel::SpecialSummon(xyz, call.tp) > 0 && c.IsRelateToEffect(call.e)) {
    c.CancelToGrave();
    Duel::Overlay(xyz, c);
  }
}

static void initial_effect(Card c) {
  Activation(c, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_NEGATE | CATEGORY_DESTROY | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_series = {SET_BATTLIN_BOXER, SET_NUMBER}};
}

}  // namespace c19688343
