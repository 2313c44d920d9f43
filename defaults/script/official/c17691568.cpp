// When your opponent activates a card or effect that targets a face-up Punk monster you control:
// you can target 1 card your opponent controls; destroy it. You can only use this effect of this
// card's name once per turn. If this card is destroyed by your opponent's card effect: for the rest
// of this turn, Punk monsters you control cannot be targeted or destroyed by your opponent's card
// effects.
#include "families/punk.h"

namespace c17691568 {

constexpr Passcode id = 17691568;

static bool descon(const Call& call) {
  if (!call.re.IsHasProperty(EFFECT_FLAG_CARD_TARGET) || call.rp != call.Opponent()) return false;
  Group targets = Duel::GetChainInfo(call.ev).target_cards;
  return targets.IsExists([tp = call.tp](Card c) {
    return punk::IsFaceupMonster(c) && c.IsLocation(LOCATION_MZONE) && c.IsControler(tp);
  });
}

static bool destg(const Call& call) {
  Query cards = Opposing(call.tp, LOCATION_ONFIELD);
  if (call.IsProbe()) return step::CanTarget(call, cards);
  Group g = step::Target(call.tp, HINTMSG_DESTROY, cards);
  Duel::SetOperationInfo(
      CATEGORY_DESTROY,
      {.cards = g, .count = 1, .player = call.Opponent(), .param = LOCATION_ONFIELD});
  return true;
}

static void desop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  if (Card tc = step::RelatedTarget(call)) Duel::Destroy(tc, REASON_EFFECT);
}

static bool protcon(const Call& call) {
  Card c = call.Handler();
  return call.rp == call.Opponent() && (call.r & REASON_EFFECT) && c.IsPreviousControler(call.tp) &&
         c.IsPreviousLocation(LOCATION_SZONE);
}

static void protop(const Call& call) {
  Effect shield = FieldEffect(call.Handler(), EFFECT_INDESTRUCTABLE_EFFECT)
                      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
                      .SetTarget(aux::TargetBoolFunction(punk::Is))
                      .SetValue(aux::indoval)
                      .SetReset(RESET_PHASE | PHASE_END);
  shield.Clone().SetCode(EFFECT_CANNOT_BE_EFFECT_TARGET).SetValue(aux::tgoval).RegisterFor(call.tp);
  shield.RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCondition(protcon)
      .SetOperation(protop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_PUNK}}; }

}  // namespace c17691568
