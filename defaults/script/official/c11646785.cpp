// 2 Level 4 monsters
// This card cannot attack while it has no material. Once per turn: you can detach 1 material from
// this card, then target 1 other monster on the field; change it to face-down Defense Position.
// While this card has card 85374678 as material, you can use this effect as a Quick Effect instead.
// Once per turn: you can attach 1 Super Quantum monster from your hand or face-up field to this
// card as material.
#include "families/super_quant.h"

namespace c11646785 {

constexpr Passcode id = 11646785;
constexpr Passcode kPartner = 85374678;

static bool unarmed(Effect e) { return e.GetHandler().GetOverlayCount() == 0; }

static bool has_partner(const Call& call) {
  return call.Handler().GetOverlayGroup().IsExists([](Card c) { return c.IsCode(kPartner); });
}

static bool poscon(const Call& call) { return !has_partner(call); }

static bool postg(const Call& call) {
  Query turned = Both(LOCATION_MZONE).Except(call.Handler()).Where(&Card::IsCanTurnSet);
  if (call.IsProbe()) return step::CanTarget(call, turned);
  Group target = step::Target(call.tp, HINTMSG_POSCHANGE, turned);
  Duel::SetOperationInfo(
      CATEGORY_POSITION,
      {.cards = target, .count = 1, .player = call.tp, .param = POS_FACEDOWN_DEFENSE});
  return true;
}

static void posop(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) Duel::ChangePosition(tc, POS_FACEDOWN_DEFENSE);
}

static Query attachable(const Call& call) {
  Card c = call.Handler();
  return Own(call.tp, LOCATION_HAND | LOCATION_MZONE).Where([c, tp = call.tp](Card m) {
    return (m.IsLocation(LOCATION_HAND) || m.IsFaceup()) && super_quant::IsQuantumMonster(m) &&
           !m.IsType(TYPE_TOKEN) && m.IsCanBeXyzMaterial(c, tp, REASON_EFFECT);
  });
}

static bool mattg(const Call& call) {
  if (call.IsProbe()) {
    return call.Handler().IsType(TYPE_XYZ) && Duel::IsExistingMatchingCard(attachable(call));
  }
  return true;
}

static void matop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  Card material = step::SelectOne(call.tp, HINTMSG_XMATERIAL, attachable(call));
  if (material && !material.IsImmuneToEffect(call.e)) Duel::Overlay(c, material, true);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 4, .count = 2});

  SingleEffect(c, EFFECT_CANNOT_ATTACK).SetCondition(unarmed).Register();

  Effect turn = Ignition(c, LOCATION_MZONE)
                    .SetDescription(aux::Stringid(id, 0))
                    .SetCategory(CATEGORY_POSITION | CATEGORY_SET)
                    .SetProperty(EFFECT_FLAG_CARD_TARGET)
                    .SetCountLimit(1, {}, EFFECT_COUNT_CODE_SINGLE)
                    .SetCondition(poscon)
                    .SetCost(Cost::DetachFromSelf(1))
                    .SetTarget(postg)
                    .SetOperation(posop)
                    .Register();
  turn.Clone()
      .SetType(EFFECT_TYPE_QUICK_O)
      .SetCode(EVENT_FREE_CHAIN)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetCondition(has_partner)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1)
      .SetTarget(mattg)
      .SetOperation(matop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kPartner},
          .listed_series = {SET_SUPER_QUANTUM}};
}

}  // namespace c11646785
