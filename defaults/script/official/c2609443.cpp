// 2 Level 5 monsters
// Once per turn (Quick Effect): you can target 1 face-up monster on the field and 1 Chronomaly
// monster or Xyz Monster in your Graveyard; the first gains ATK equal to half the second's ATK
// until the end of this turn, then attach the second to this card as material. Once per turn, when
// your opponent activates a monster effect (Quick Effect): you can detach 2 materials from this
// card; negate the activation.
#include "families/chronomaly.h"

namespace c2609443 {

constexpr Passcode id = 2609443;

static Query raised() { return Both(LOCATION_MZONE).Where(&Card::IsFaceup); }

static Query given(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return c.IsMonster() && (chronomaly::Is(c) || c.IsType(TYPE_XYZ)) && c.GetAttack() > 0 &&
           !c.IsForbidden();
  });
}

static bool atktg(const Call& call) {
  if (call.chkc) return false;
  if (call.IsProbe()) {
    return Duel::IsExistingTarget(raised()) && Duel::IsExistingTarget(given(call));
  }
  Group first = step::Target(call.tp, HINTMSG_ATKDEF, raised());
  Group second = step::Target(call.tp, HINTMSG_TARGET, given(call));
  Duel::SetOperationInfo(CATEGORY_ATKCHANGE, TheCards(first));
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE,
                         {.cards = second, .count = 1, .param = LOCATION_GRAVE});
  return true;
}

static Card declared(Category category) {
  std::optional<OperationInfo> info = Duel::GetOperationInfo(0, category);
  return info && !info->cards.empty() ? info->cards.GetFirst() : Card();
}

static void atkop(const Call& call) {
  Card first = declared(CATEGORY_ATKCHANGE);
  Card second = declared(CATEGORY_LEAVE_GRAVE);
  if (!first || !second || !first.IsRelateToEffect(call.e) || !first.IsFaceup() ||
      first.IsImmuneToEffect(call.e) || !second.IsRelateToEffect(call.e)) {
    return;
  }
  step::Give(call.Handler(), first, EFFECT_UPDATE_ATTACK, second.GetAttack() / 2,
             RESETS_STANDARD_PHASE_END);
  Card c = call.Handler();
  if (first.IsHasEffect(EFFECT_REVERSE_UPDATE) || !c.IsRelateToEffect(call.e)) return;
  Duel::BreakEffect();
  Duel::Overlay(c, second);
}

static bool negcon(const Call& call) {
  return call.rp == call.Opponent() && call.re.IsMonsterEffect() &&
         !call.Handler().IsStatus(STATUS_BATTLE_DESTROYED) && Duel::IsChainNegatable(call.ev);
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.level = 5, .count = 2});
  c.EnableReviveLimit();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP, TIMING_DAMAGE_STEP | TIMING_END_PHASE)
      .SetCountLimit(1)
      .SetCondition([](const Call&) { return aux::StatChangeDamageStepCondition(); })
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::NegateActivation())
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1)
      .SetCondition(negcon)
      .SetCost(Cost::DetachFromSelf(2))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_CHRONOMALY}};
}

}  // namespace c2609443
