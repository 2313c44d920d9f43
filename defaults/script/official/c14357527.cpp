// Cannot be Normal Summoned or Set. Must be Special Summoned from your hand by shuffling 3 of your
// banished Insect monsters into the Deck. If this card on your field is destroyed or banished by
// your opponent's card effect during the Main Phase: you can Special Summon it. You can use this
// effect of this card's name only once per turn. Once per turn, during the End Phase: you can
// target 1 other face-up Insect monster you control; it gains 1000 ATK.
#include "families/beetrooper.h"

namespace c14357527 {

constexpr Passcode id = 14357527;

static bool returnable(Card c) {
  return c.IsFaceup() && beetrooper::IsInsect(c) && c.IsAbleToDeckAsCost();
}

static void shuffle(const Call&, const Group& picked) {
  Duel::HintSelection(picked);
  Duel::SendtoDeck(picked, SEQ_DECKSHUFFLE, REASON_COST);
}

static bool spcon(const Call& call) {
  Card c = call.Handler();
  return Duel::IsMainPhase() && c.IsReason(REASON_EFFECT) && call.rp == call.Opponent() &&
         c.IsPreviousControler(call.tp) && c.IsPreviousLocation(LOCATION_ONFIELD);
}

static Query others(const Call& call) {
  return Own(call.tp, LOCATION_MZONE)
      .Where([](Card c) { return c.IsFaceup() && beetrooper::IsInsect(c); })
      .Except(call.Handler());
}

static bool atktg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_ATKDEF, others(call));
}

static void atkop(const Call& call) {
  if (Card tc = step::FaceupTarget(call))
    step::Give(call.Handler(), tc, EFFECT_UPDATE_ATTACK, 1000);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  PaidProcedure(
      c, LOCATION_HAND,
      price::Picked(Yours(LOCATION_REMOVED, returnable), HINTMSG_TODECK, shuffle, {.min = 3}))
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SummonSelf())
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .RegisterWithClones({EVENT_REMOVE});

  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14357527
