// Your opponent's card effects cannot destroy BLITZCLIQUE cards in your Monster Zone. When your
// opponent activates a Spell effect: you can return 1 face-up BLITZCLIQUE monster you control to
// the hand; negate that effect, and if you do, destroy that card. You can banish this card from
// your Graveyard, then target 1 face-up BLITZCLIQUE monster in your Monster Zone or Graveyard;
// return it to the hand. Each once per turn.
#include "families/blitzclique.h"

namespace c23526128 {

constexpr Passcode id = 23526128;

static bool negcon(const Call& call) {
  return call.rp == call.Opponent() && call.re.IsSpellEffect() && Duel::IsChainDisablable(call.ev);
}

static Query returnable(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && blitzclique::IsMember(c) && c.IsAbleToHandAsCost();
  });
}

static bool negcost(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(returnable(call));
  Card monster = step::SelectOne(call.tp, HINTMSG_RTOHAND, returnable(call));
  Duel::HintSelection(monster);
  Duel::SendtoHand(monster, REASON_COST);
  return true;
}

static bool thfilter(Card c) {
  return c.IsFaceup() && c.IsMonster() && blitzclique::IsMember(c) && c.IsAbleToHand();
}

static void initial_effect(Card c) {
  Activation(c).Register();

  FieldEffect(c, LOCATION_SZONE, EFFECT_INDESTRUCTABLE_EFFECT)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget([](Effect, Card monster) { return blitzclique::IsMember(monster); })
      .SetValue(aux::indoval)
      .Register();

  Quick(c, LOCATION_SZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::NegateEffectAndDestroy())
      .SetCountLimit(1, {id, 0})
      .SetCondition(negcon)
      .SetCost(negcost)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::ReturnTargetToHand(Yours(LOCATION_MZONE | LOCATION_GRAVE, thfilter)))
      .SetCountLimit(1, {id, 1})
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCost(Cost::SelfBanish)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_BLITZCLIQUE}};
}

}  // namespace c23526128
