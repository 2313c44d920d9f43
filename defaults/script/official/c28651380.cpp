// Must be Special Summoned (from your hand) by Tributing 3 monsters, and cannot be Special
// Summoned by other ways. You can discard this card, then target 1
// of the listed monster you control; its ATK becomes double its current ATK until the end of this
// turn, and it can attack all monsters your opponent controls. You can Tribute 1 monster; add this
// card from your Graveyard to your hand. You can use each effect of this card's name once per turn.
#include "families/sacred_beast.h"

namespace c28651380 {

constexpr Passcode id = 28651380;
constexpr Passcode kDoubled = 69890967;

static Query doubled(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([](Card m) {
    return m.IsFaceup() && m.IsCode(kDoubled);
  });
}

static bool atktg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP, doubled(call));
}

static void atkop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  step::Give(call.Handler(), tc, EFFECT_SET_ATTACK_FINAL, tc.GetAttack() * 2,
             RESETS_STANDARD_PHASE_END, EFFECT_FLAG_CANNOT_DISABLE);
  step::Give(call.Handler(), tc, EFFECT_ATTACK_ALL, 1, RESETS_STANDARD_PHASE_END,
             EFFECT_FLAG_CANNOT_DISABLE);
}

static bool stat_condition(const Call&) { return aux::StatChangeDamageStepCondition(); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();

  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(aux::FALSE)
      .Register();

  PaidProcedure(c, LOCATION_HAND, price::Tribute({}, {.min = 3}))
      .SetDescription(aux::Stringid(id, 0))
      .Register();

  Quick(c, LOCATION_HAND)
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP)
      .SetCountLimit(1, id)
      .SetHintTiming(TIMING_DAMAGE_STEP, TIMING_DAMAGE_STEP | TIMINGS_CHECK_MONSTER)
      .SetCondition(stat_condition)
      .SetCost(Cost::SelfDiscard)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::ReturnSelfToHand())
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::Tribute(1))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kDoubled}}; }

}  // namespace c28651380
