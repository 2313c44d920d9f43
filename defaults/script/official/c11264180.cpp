// Target 1 face-up TG monster you control; its ATK and DEF become half its current ATK and DEF,
// then destroy 1 Spell or Trap on the field. This card can be activated in the Damage Step.
#include "families/tg.h"

namespace c11264180 {

constexpr Passcode id = 11264180;

static Query weakened(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([](Card c) { return c.IsFaceup() && tg::Is(c); });
}

static Query destroyed(const Call& call) {
  return Both(LOCATION_ONFIELD).Where(&Card::IsSpellTrap).Except(call.Handler());
}

static bool target(const Call& call) {
  if (call.chkc) return weakened(call).Matches(call.chkc);
  if (call.IsProbe()) {
    return Duel::IsExistingTarget(weakened(call)) && Duel::IsExistingMatchingCard(destroyed(call));
  }
  step::Target(call.tp, HINTMSG_FACEUP, weakened(call));
  Group spells = Duel::GetMatchingGroup(destroyed(call));
  Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = spells, .count = 1});
  return true;
}

static void activate(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  Card c = call.Handler();
  step::Give(c, tc, EFFECT_SET_ATTACK_FINAL, Half(tc.GetAttack()));
  step::Give(c, tc, EFFECT_SET_DEFENSE_FINAL, Half(tc.GetDefense()));
  Card spell = step::SelectOne(call.tp, HINTMSG_DESTROY, destroyed(call));
  if (!spell) return;
  Duel::HintSelection(spell);
  Duel::Destroy(spell, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP)
      .SetCondition([](const Call&) { return aux::StatChangeDamageStepCondition(); })
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_TG}}; }

}  // namespace c11264180
