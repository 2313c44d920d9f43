// 1 Tuner + 1 or more non-Tuner monsters. Once per turn, if your opponent takes damage from the
// effect of another Battlewasp card: you can inflict damage to your opponent equal to that card's
// original ATK. If a monster is destroyed by battle by a Battlewasp card you control, or a
// Battlewasp card you control is destroyed by battle, while this card is in your Graveyard: you can
// Special Summon this card in Defense Position, but banish it when it leaves the field.
#include "families/battlewasp.h"

namespace c27565379 {

constexpr Passcode id = 27565379;

static bool damcon(const Call& call) {
  if (call.ep != call.Opponent() || (call.r & REASON_BATTLE) || !call.re) return false;
  Card source = call.re.GetHandler();
  return battlewasp::IsMember(source) && source != call.Handler();
}

static bool damtg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsRelateToEffect(call.e);
  return step::AimAtPlayer(CATEGORY_DAMAGE, call.Opponent(), call.re.GetHandler().GetBaseAttack());
}

static void damop(const Call&) { step::DamageTargetPlayer(); }

static bool by_yours(Player tp, Card destroyed) {
  Card destroyer = destroyed.GetReasonCard();
  if (destroyer && battlewasp::IsMember(destroyer) && destroyer.IsControler(tp)) return true;
  return battlewasp::IsMember(destroyed) && destroyed.IsControler(tp);
}

static bool spcon(const Call& call) {
  return !call.eg.IsContains(call.Handler()) &&
         call.eg.IsExists([tp = call.tp](Card c) { return by_yours(tp, c); });
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c);

  OptionalTrigger(c, LOCATION_MZONE, EVENT_DAMAGE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET | EFFECT_FLAG_DAMAGE_STEP)
      .SetCountLimit(1, id)
      .SetCondition(damcon)
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::SummonSelfBanishedOnLeaving({.position = POS_FACEUP_DEFENSE}))
      .SetCondition(spcon)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_BATTLEWASP}};
}

}  // namespace c27565379
