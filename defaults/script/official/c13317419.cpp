// Target 1 Attack Position monster you control with 800 or more ATK: equip this card to it. It
// gains 800 ATK. Send this equipped card to the Graveyard and target 1 face-up card: destroy it,
// then the monster's ATK becomes 0 and it cannot change its battle position. Only one of these
// effects per turn, once.
#include "card_script.h"
#include "families/self_equipping.h"

namespace c13317419 {

constexpr Passcode id = 13317419;

static bool eqfilter(Card c) { return c.IsPosition(POS_FACEUP_ATTACK) && c.IsAttackAbove(800); }

static bool eqtg(const Call& call) {
  return step::TargetToEquipSelf(call, Own(call.tp, LOCATION_MZONE).Where(eqfilter));
}

static void eqop(const Call& call) {
  if (!step::EquipSelfToTarget(call)) return;
  step::LimitEquip(call.Handler());
  WhileEquipped(call.Handler(), EFFECT_UPDATE_ATTACK).SetValue(800).Register();
}

static bool descost(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return c.IsAbleToGraveAsCost();
  step::Keep(call.e, c.GetEquipTarget());
  Duel::SendtoGrave(c, REASON_COST);
  return true;
}

// This card will be gone when the target is chosen.
static Query faceup_cards(const Call& call) {
  return Both(LOCATION_ONFIELD).Where(&Card::IsFaceup).Except(call.Handler());
}

static void desop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::Destroy(tc, REASON_EFFECT) == 0) return;
  Card ec = step::StillKept(call.e);  // not one that left and came back
  if (!ec || !ec.IsFaceup() || !ec.IsLocation(LOCATION_MZONE)) return;
  Duel::BreakEffect();
  step::Give(call.Handler(), ec, EFFECT_SET_ATTACK_FINAL, 0);
  step::Give(call.Handler(), ec, EFFECT_CANNOT_CHANGE_POSITION, {});
}

static void initial_effect(Card c) {
  SelfEquipActivation(c)
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP)
      .SetCountLimit(1, id)
      .SetCondition(aux::StatChangeDamageStepCondition)
      .SetTarget(eqtg)
      .SetOperation(eqop)
      .Register();

  Quick(c, LOCATION_SZONE)
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCountLimit(1, id)
      .SetCondition(self_equipping::IsEquipped)
      .SetCost(descost)
      .Does(action::DestroyTarget(faceup_cards))
      .SetOperation(desop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13317419
