// Target 1 Xyz Monster you control and 1 face-up monster your opponent controls with ATK less than
// or equal to it, except a Token: attach that opponent's monster to your Xyz Monster as material.
// You can activate only 1 card of this name per turn.
#include "card_script.h"

namespace c14602126 {

constexpr Passcode id = 14602126;

static Query materials(const Call& call, int attack) {
  Effect e = call.e;
  return Opposing(call.tp, LOCATION_MZONE).Where([e, attack](Card c) {
    return c.IsFaceup() && !c.IsType(TYPE_TOKEN) && c.IsAttackBelow(attack) &&
           c.IsCanBeEffectTarget(e);
  });
}

static Query xyzs(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([call](Card c) {
    return c.IsFaceup() && c.IsType(TYPE_XYZ) &&
           Duel::IsExistingMatchingCard(materials(call, c.GetAttack()));
  });
}

static bool target(const Call& call) {
  if (call.chkc) return false;
  if (call.IsProbe()) return Duel::IsExistingTarget(xyzs(call));
  Card xyz = step::Target(call.tp, aux::Stringid(id, 1), xyzs(call), 1)[0];
  step::Target(call.tp, aux::Stringid(id, 2), materials(call, xyz.GetAttack()), 1);
  call.e.SetLabelObject(xyz);
  return true;
}

static void activate(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  if (targets.size() < 2) return;
  Card xyz = call.e.GetLabelObject<Card>();
  Card material = targets.RemoveCard(xyz)[0];
  if (!xyz || !material) return;
  if (xyz.IsRelateToEffect(call.e) && xyz.IsControler(call.tp) &&
      material.IsRelateToEffect(call.e) && material.IsControler(call.Opponent()) &&
      !xyz.IsImmuneToEffect(call.e) && !material.IsImmuneToEffect(call.e)) {
    Duel::Overlay(xyz, material, true);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetHintTiming(TIMINGS_CHECK_MONSTER | TIMING_BATTLE_START)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14602126
