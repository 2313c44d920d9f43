// 2 Masked HERO monsters
// Must be Fusion Summoned. This card is also LIGHT. Once per turn (Quick Effect): you can target 1
// card on the field; negate its effects until the end of this turn.
#include "families/hero.h"

namespace c23204029 {

constexpr Passcode id = 23204029;

static bool negtg(const Call& call) {
  Query cards = Both(LOCATION_ONFIELD).Where(&Card::IsNegatable);
  return step::TargetAndDeclare(call, CATEGORY_DISABLE, HINTMSG_NEGATE, cards);
}

static void negop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  bool trap_monster = tc.IsType(TYPE_TRAPMONSTER);
  if (!trap_monster && (!tc.IsFaceup() || tc.IsDisabled())) return;
  tc.NegateEffects(call.Handler(), RESET_PHASE | PHASE_END, true);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixN(c, material::OfArchetype(SET_MASKED_HERO), 2);
  c.AddMustBeFusionSummoned();

  SingleEffect(c, EFFECT_ADD_ATTRIBUTE)
      .WhileIn(LOCATION_MZONE)
      .SetValue(ATTRIBUTE_LIGHT)
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DISABLE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER)
      .SetCountLimit(1)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_MASKED_HERO},
          .material_setcode = {SET_HERO, SET_MASKED_HERO}};
}

}  // namespace c23204029
