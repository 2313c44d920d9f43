// If there are 3 or more Salamangreat monsters in your Graveyard: you can Special Summon this card
// from your hand in Defense Position. You can only use this effect of this card's name once per
// turn. You can target FIRE Link monsters in your Graveyard, up to the number of face-up cards your
// opponent controls; shuffle them into the Extra Deck, then you can negate the effects of as many
// cards your opponent controls, up to the number returned, until the end of this turn. You can
// only use this effect of this card's name once per turn.
#include "families/salamangreat.h"

namespace c25166510 {

constexpr Passcode id = 25166510;

static bool spcon(const Call& call) {
  return Duel::GetMatchingGroupCount(Own(call.tp, LOCATION_GRAVE).Where(salamangreat::IsMonster)) >=
         3;
}

static Query returned(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return c.IsAttribute(ATTRIBUTE_FIRE) && c.IsLinkMonster() && c.IsAbleToExtra();
  });
}

static bool tdtg(const Call& call) {
  int faceup =
      Duel::GetMatchingGroupCount(Opposing(call.tp, LOCATION_ONFIELD).Where(&Card::IsFaceup));
  if (call.chkc) return returned(call).Matches(call.chkc);
  if (call.IsProbe()) return faceup > 0 && step::CanTarget(call, returned(call));
  return step::TargetAndDeclare(call, CATEGORY_TODECK, HINTMSG_TODECK, returned(call), 1, faceup);
}

static void tdop(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  if (targets.empty() || Duel::SendtoDeck(targets, SEQ_DECKSHUFFLE, REASON_EFFECT) == 0) return;
  int returned_count = Duel::GetOperatedGroup().size();
  Query negatable = Opposing(call.tp, LOCATION_ONFIELD).Where(&Card::IsNegatable);
  if (returned_count <= 0 || !Duel::IsExistingMatchingCard(negatable) ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
    return;
  }
  Group negated = step::Select(call.tp, HINTMSG_FACEUP, negatable, 1, returned_count);
  Duel::BreakEffect();
  for (Card card : negated) card.NegateEffects(call.Handler(), RESET_PHASE | PHASE_END, true);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SummonSelf({.position = POS_FACEUP_DEFENSE}))
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SALAMANGREAT}};
}

}  // namespace c25166510
