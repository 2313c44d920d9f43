// You can send this card from your hand to the Graveyard, then target 1 BUJIN monster you control;
// this turn, if it attacks a Defense Position monster, it inflicts piercing battle damage. Only
// while you can still conduct your Battle Phase this turn.
#include "families/bujin.h"

namespace c16157341 {

constexpr Passcode id = 16157341;

static bool condition(const Call&) { return Duel::IsAbleToEnterBP(); }

static bool filter(Card c) {
  return c.IsFaceup() && bujin::IsMember(c) && !c.IsHasEffect(EFFECT_PIERCE);
}

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_TARGET,
                                Own(call.tp, LOCATION_MZONE).Where(filter));
}

static void operation(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) step::GivePiercing(call.Handler(), tc);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(condition)
      .SetCost(Cost::SelfToGrave)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_BUJIN}}; }

}  // namespace c16157341
