// While no Advanced Dark is on the field, send this card to the Graveyard. If this face-up card in
// the Monster Zone is destroyed, you can place it face-up in your Spell & Trap Zone as a Continuous
// Spell instead. Once per turn, when an Advanced Crystal Beast monster you control is targeted for
// an attack: you can negate the attack. Once per turn, when your opponent activates a card or
// effect that targets a face-up Advanced Crystal Beast card or Advanced Dark you control (Quick
// Effect): you can negate the activation.
#include "families/crystal.h"

namespace c18847598 {

constexpr Passcode id = 18847598;

static bool atkcon(const Call& call) {
  Card target = Duel::GetAttackTarget();
  return target && target.IsFaceup() && crystal::IsAdvancedBeast(target) &&
         target.IsControler(call.tp);
}

static void atkop(const Call&) { Duel::NegateAttack(); }

static bool guarded(Card c, Player tp) {
  return c.IsFaceup() && c.IsControler(tp) && c.IsOnField() &&
         (crystal::IsAdvancedBeast(c) || c.IsCode(CARD_ADVANCED_DARK));
}

static bool negcon(const Call& call) {
  if (!call.re.IsHasProperty(EFFECT_FLAG_CARD_TARGET) || call.rp != call.Opponent()) return false;
  if (call.Handler().IsStatus(STATUS_BATTLE_DESTROYED) || !Duel::IsChainNegatable(call.ev)) {
    return false;
  }
  Group targets = Duel::GetChainInfo(call.ev).target_cards;
  return targets.IsExists([tp = call.tp](Card c) { return guarded(c, tp); });
}

static void initial_effect(Card c) {
  Duel::EnableGlobalFlag(GLOBALFLAG_SELF_TOGRAVE);
  crystal::AddNeedsAdvancedDark(c);
  crystal::AddPlacementInsteadOfGrave(c);

  OptionalTrigger(c, LOCATION_MZONE, EVENT_BE_BATTLE_TARGET)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCondition(atkcon)
      .SetOperation(atkop)
      .Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1)
      .SetCondition(negcon)
      .Does(action::NegateActivation())
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_ADVANCED_DARK},
          .listed_series = {SET_ADVANCED_CRYSTAL_BEAST}};
}

}  // namespace c18847598
