// 2 Level 2 monsters. You can detach 1 material from this card; add 1 Melffy card from your Deck
// to your hand. You can use this effect of this card's name only once per turn. If a face-up Melffy
// monster you control returns to your hand, except this card: you can target 1 face-up monster your
// opponent controls; negate its effects, and it cannot attack. You can use this effect of this
// card's name only once per turn.
#include "families/melffy.h"

namespace c30439101 {

constexpr Passcode id = 30439101;

static Query searched(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return melffy::Is(c) && c.IsAbleToHand();
  });
}

static bool returned_melffy(const Call& call) {
  Card self = call.Handler();
  return call.eg.IsExists([self, tp = call.tp](Card c) {
    return c != self && c.IsPreviousLocation(LOCATION_MZONE) && c.IsPreviousPosition(POS_FACEUP) &&
           c.IsPreviousSetCard(SET_MELFFY) && c.IsPreviousControler(tp) && c.IsControler(tp);
  });
}

static Query negated(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && !c.IsDisabled();
  });
}

static bool negtg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_SELECT, negated(call));
}

static void negop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  Card c = call.Handler();
  step::NegateWithLinks(c, tc);
  SingleEffect(c, EFFECT_CANNOT_ATTACK)
      .SetDescription(aux::SystemString(3206))
      .SetProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(tc);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 2, .count = 2});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(Cost::DetachFromSelf(1))
      .Does(action::Search(searched, action::Chosen::kForNoPlayer))
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_TO_HAND)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(returned_melffy)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MELFFY}};
}

}  // namespace c30439101
