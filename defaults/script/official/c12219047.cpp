// 2 Level 2 monsters. Once per turn: you can detach 1 material from this card, then target 1
// face-up monster your opponent controls; its effects are negated and its ATK becomes 0 until the
// end of this turn. If this card has a Phantom Knights monster as material, this effect
// becomes a Quick Effect.
#include "families/phantom_knights.h"

namespace c12219047 {

constexpr Passcode id = 12219047;

static bool has_knight(const Call& call) {
  return call.Handler().GetOverlayGroup().IsExists(
      [](Card c) { return c.IsSetCard(SET_THE_PHANTOM_KNIGHTS); });
}

static bool quickcon(const Call& call) {
  return has_knight(call) && aux::StatChangeDamageStepCondition();
}

static Query weakened(Player tp) {
  return Opposing(tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && !(c.GetAttack() == 0 && c.IsDisabled());
  });
}

static bool distg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_NEGATE, weakened(call.tp));
}

static void disop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  Card c = call.Handler();
  step::NegateWithLinks(c, tc, RESETS_STANDARD_PHASE_END, EFFECT_FLAG_CANNOT_DISABLE);
  step::Give(c, tc, EFFECT_SET_ATTACK_FINAL, 0, RESETS_STANDARD_PHASE_END,
             EFFECT_FLAG_CANNOT_DISABLE);
  if (tc.IsType(TYPE_TRAPMONSTER)) {
    step::Give(c, tc, EFFECT_DISABLE_TRAPMONSTER, {}, RESETS_STANDARD_PHASE_END);
  }
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.level = 2, .count = 2});
  c.EnableReviveLimit();

  Effect ignition = Ignition(c, LOCATION_MZONE)
                        .SetDescription(aux::Stringid(id, 0))
                        .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_DISABLE)
                        .SetProperty(EFFECT_FLAG_CARD_TARGET)
                        .SetCountLimit(1, id)
                        .SetCondition([](const Call& call) { return !has_knight(call); })
                        .SetCost(Cost::DetachFromSelf(1))
                        .SetTarget(distg)
                        .SetOperation(disop)
                        .Register();
  ignition.Clone()
      .SetType(EFFECT_TYPE_QUICK_O)
      .SetCode(EVENT_FREE_CHAIN)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP, TIMING_DAMAGE_STEP | TIMINGS_CHECK_MONSTER_E)
      .SetCondition(quickcon)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_THE_PHANTOM_KNIGHTS}};
}

}  // namespace c12219047
