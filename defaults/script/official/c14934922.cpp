// Activate 1 of these effects; you can only activate 1 card of this name per turn.
// - Send 1 Salamangreat monster from your hand or face-up field to the Graveyard, then target 1
//   other card on the field; destroy it.
// - Target 1 Salamangreat Link monster you control that was Link Summoned using a monster with its
//   own name as material; destroy up to as many cards your opponent controls as its Link Rating.
#include "families/salamangreat.h"

namespace c14934922 {

constexpr Passcode id = 14934922;

static bool sent(Card c) { return salamangreat::IsMonster(c) && (!c.IsOnField() || c.IsFaceup()); }

static Query destroyed(const Call& call) { return Both(LOCATION_ONFIELD).Except(call.Handler()); }

static bool destg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY, destroyed(call));
}

static bool reborn(Card c) {
  return c.IsFaceup() && salamangreat::IsLink(c) && c.IsReincarnationSummoned();
}

static bool ratingtg(const Call& call) {
  Query links = Own(call.tp, LOCATION_MZONE).Where(reborn);
  if (call.chkc) return links.Matches(call.chkc);
  if (call.IsProbe()) {
    return step::CanTarget(call, links) &&
           Duel::GetFieldGroupCount(call.tp, LOCATION_NONE, LOCATION_ONFIELD) > 0;
  }
  Card tc = step::Target(call.tp, HINTMSG_TARGET, links).GetFirst();
  Duel::SetOperationInfo(CATEGORY_DESTROY,
                         CardsFrom(tc.GetLink(), call.Opponent(), LOCATION_ONFIELD));
  return true;
}

static void ratingop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  int rating = tc.GetLink();
  Query theirs = Opposing(call.tp, LOCATION_ONFIELD);
  if (!Duel::IsExistingMatchingCard(theirs)) return;
  Group cards = step::Select(call.tp, HINTMSG_DESTROY, theirs, 1, rating);
  Duel::HintSelection(cards);
  Duel::Destroy(cards, REASON_EFFECT);
}

static void initial_effect(Card c) {
  aux::EnableCheckReincarnation(c);

  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCost(Cost::ToGrave(Yours(LOCATION_HAND | LOCATION_MZONE, sent)))
      .SetTarget(destg)
      .SetOperation(step::DestroyTargets)
      .Register();

  Activation(c)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(ratingtg)
      .SetOperation(ratingop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SALAMANGREAT}};
}

}  // namespace c14934922
