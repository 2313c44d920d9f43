// Target 1 face-up monster you control: equip this card to it. It gains 500 ATK. When this card is
// destroyed by a card effect while equipped: target 1 card on the field; destroy it.
#include "families/goat.h"

namespace c504700173 {

constexpr Passcode id = 504700173;

static bool condition(const Call&) { return aux::StatChangeDamageStepCondition(); }

static bool target(const Call& call) {
  return step::TargetToEquipSelf(call, Own(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup));
}

static bool eqlimit(Effect e, Card c) { return c.IsControler(e.GetOwnerPlayer()); }

static void operation(const Call& call) {
  if (!step::EquipSelfToTarget(call)) return;
  Card c = call.Handler();
  WhileEquipped(c, EFFECT_UPDATE_ATTACK).SetValue(500).Register();
  step::LimitEquip(c, eqlimit);
}

static bool descon(const Call& call) {
  constexpr Reason kDestroyedByEffect = REASON_DESTROY | REASON_EFFECT;
  return (call.r & kDestroyedByEffect) == kDestroyedByEffect && call.Handler().GetEquipTarget();
}

// It starts even when the field holds no card to destroy.
static bool destg(const Call& call) {
  if (call.chkc) return call.chkc->IsOnField();
  if (call.IsProbe()) return true;
  Group targets = step::Target(call.tp, HINTMSG_DESTROY, Both(LOCATION_ONFIELD));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(targets));
  return true;
}

static void initial_effect(Card c) {
  SelfEquipActivation(c)
      .AddProperty(EFFECT_FLAG_DAMAGE_CAL)
      .SetHintTiming(TIMING_DAMAGE_STEP)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();

  ForcedTrigger(c, EVENT_LEAVE_FIELD)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(step::DestroyTargets)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700173
