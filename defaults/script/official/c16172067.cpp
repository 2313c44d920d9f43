// 2 Tuners + 1 or more non-Tuner monsters. Must be Synchro Summoned. During Main Phase 1: destroy
// all other cards on the field; no other monster you control can attack this turn. During the
// Battle Phase, when a card is activated: negate the activation, and if you do, destroy that card,
// and this card gains 500 ATK. Each once per turn.
#include "card_script.h"

namespace c16172067 {

constexpr Passcode id = 16172067;

static Query others(const Call& call) { return Both(LOCATION_ONFIELD).Except(call.Handler()); }

static bool descon() { return Duel::IsPhase(PHASE_MAIN1); }

static bool destg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(others(call));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(Duel::GetMatchingGroup(others(call))));
  return true;
}

static bool attacks_not(Effect e, Card c) { return c.GetFieldID() != e.GetLabel(); }

static void desop(const Call& call) {
  Group cards = Duel::GetMatchingGroup(others(call));
  if (!cards.empty()) Duel::Destroy(cards, REASON_EFFECT);
  FieldEffect(call.Handler(), EFFECT_CANNOT_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetLabel(call.Handler().GetFieldID())
      .SetTarget(attacks_not)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 2));
}

static bool negcon(const Call& call) {
  return !call.Handler().IsStatus(STATUS_BATTLE_DESTROYED) &&
         call.re.IsHasType(EFFECT_TYPE_ACTIVATE) && Duel::IsChainNegatable(call.ev) &&
         Duel::IsBattlePhase();
}

static void negop(const Call& call) {
  if (!step::NegateAndDestroy(call)) return;
  Card c = step::FaceupSelf(call);
  if (!c) return;
  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .SetProperty(EFFECT_FLAG_COPY_INHERIT)
      .SetValue(500)
      .SetReset(RESET_EVENT | RESETS_STANDARD_DISABLE)
      .Register();
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c, {.min_tuners = 2, .max_tuners = 2});

  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(aux::synlimit)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetCountLimit(1, id)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_NEGATE | CATEGORY_DESTROY | CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1, {id, 1})
      .SetCondition(negcon)
      .SetTarget(step::DeclareNegateAndDestroy)
      .SetOperation(negop)
      .Register();

  SingleEffect(c, EFFECT_MULTIPLE_TUNERS)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .Register();

  aux::DoubleSnareValidity(c, LOCATION_MZONE);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16172067
