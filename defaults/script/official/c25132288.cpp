// 1 Tuner + 1 or more LIGHT non-Tuners. When an attack is declared between this card and a face-up
// monster: you can make this card lose 500 ATK and DEF, and that monster lose 1500 ATK and DEF
// until the end of the turn.
#include "card_script.h"

namespace c25132288 {

constexpr Passcode id = 25132288;

static bool can_spare(Card c) { return c.GetAttack() >= 500 && c.GetDefense() >= 500; }

static bool condition(const Call& call) {
  Card foe = call.Handler().GetBattleTarget();
  if (!foe) return false;
  call.e.SetLabelObject(foe);
  return can_spare(call.Handler()) && foe.IsFaceup() &&
         (foe.GetAttack() > 0 || foe.GetDefense() > 0);
}

static bool target(const Call& call) {
  if (!call.IsProbe()) call.e.GetLabelObject<Card>().CreateEffectRelation(call.e);
  return true;
}

static void operation(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c || !can_spare(c)) return;
  for (EffectCode statistic : {EFFECT_UPDATE_ATTACK, EFFECT_UPDATE_DEFENSE}) {
    step::Give(c, c, statistic, -500, RESET_EVENT | RESETS_STANDARD_DISABLE,
               EFFECT_FLAG_COPY_INHERIT);
  }
  Card foe = call.e.GetLabelObject<Card>();
  if (!foe.IsRelateToBattle() || !foe.IsRelateToEffect(call.e) || !foe.IsFaceup()) return;
  if (c.IsHasEffect(EFFECT_REVERSE_UPDATE)) return;
  step::Give(c, foe, EFFECT_UPDATE_ATTACK, -1500, RESETS_STANDARD_PHASE_END);
  step::Give(c, foe, EFFECT_UPDATE_DEFENSE, -1500, RESETS_STANDARD_PHASE_END);
}

static void initial_effect(Card c) {
  Synchro::AddProcedure(c, {.others = Synchro::NonTuner(material::OfAttribute(ATTRIBUTE_LIGHT))});
  c.EnableReviveLimit();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25132288
