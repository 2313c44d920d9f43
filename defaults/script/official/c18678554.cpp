// Target 1 Time Thief Xyz monster you control: attach 1 Time Thief card from your Deck or hand to
// it as material. You can banish this card from your Graveyard, then target 1 Time Thief Xyz
// monster you control: attach 1 card from your opponent's Graveyard to it as material. You can use
// only 1 effect of this card's name per turn, and only once that turn.
#include "families/time_thief.h"

namespace c18678554 {

constexpr Passcode id = 18678554;

static Query materials(const Call& call) {
  return Own(call.tp, LOCATION_DECK | LOCATION_HAND).Where(time_thief::Is);
}

static Query theirs(const Call& call) {
  return Opposing(call.tp, LOCATION_GRAVE).Where(&Card::IsAbleToChangeControler);
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    if (call.chkc) return time_thief::XyzTargets(call).Matches(call.chkc);
    return Duel::IsExistingTarget(time_thief::XyzTargets(call)) &&
           Duel::IsExistingMatchingCard(materials(call));
  }
  time_thief::TargetXyz(call);
  return true;
}

static void activate(const Call& call) {
  Card xyz = step::RelatedTarget(call);
  if (!xyz || xyz.IsImmuneToEffect(call.e)) return;
  Card card = step::SelectOne(call.tp, HINTMSG_XMATERIAL, materials(call));
  if (card) Duel::Overlay(xyz, card);
}

static bool mattg(const Call& call) {
  if (call.IsProbe()) {
    if (call.chkc) return time_thief::XyzTargets(call).Matches(call.chkc);
    return Duel::IsExistingTarget(time_thief::XyzTargets(call)) &&
           Duel::IsExistingMatchingCard(theirs(call));
  }
  time_thief::TargetXyz(call);
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, CardsFrom(1, call.Opponent(), LOCATION_GRAVE));
  return true;
}

static void matop(const Call& call) {
  Card xyz = step::FaceupTarget(call);
  if (!xyz || !xyz.IsType(TYPE_XYZ)) return;
  Card card = step::SelectOne(call.tp, HINTMSG_XMATERIAL, theirs(call));
  if (card) Duel::Overlay(xyz, card);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfBanish)
      .SetTarget(mattg)
      .SetOperation(matop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_TIME_THIEF}};
}

}  // namespace c18678554
