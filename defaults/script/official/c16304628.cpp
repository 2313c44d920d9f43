// 1 Elemental HERO monster + 1 EARTH monster
// Must be Fusion Summoned. If this card is Fusion Summoned: target 1 face-up monster your opponent
// controls; its ATK becomes half its current ATK, and if it does, this card gains ATK equal to the
// ATK lost, until the end of this turn.
#include "families/hero.h"

namespace c16304628 {

constexpr Passcode id = 16304628;

static bool atkcon(const Call& call) { return call.Handler().IsFusionSummoned(); }

static bool atktg(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup);
  return step::TargetIfAny(call, CATEGORY_ATKCHANGE, HINTMSG_FACEUP, monsters);
}

static void atkop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc || tc.IsImmuneToEffect(call.e)) return;
  int half = Half(tc.GetAttack());
  Card c = call.Handler();
  step::Give(c, tc, EFFECT_SET_ATTACK_FINAL, half, RESETS_STANDARD_PHASE_END);
  if (step::FaceupSelf(call)) {
    step::Give(c, c, EFFECT_UPDATE_ATTACK, half, RESETS_STANDARD_PHASE_END,
               EFFECT_FLAG_CANNOT_DISABLE);
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  hero::AddElementalHeroAndAttributeProc(c, ATTRIBUTE_EARTH);

  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(atkcon)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();

  c.AddMustBeFusionSummoned();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_ELEMENTAL_HERO},
          .material_setcode = {SET_HERO, SET_ELEMENTAL_HERO}};
}

}  // namespace c16304628
