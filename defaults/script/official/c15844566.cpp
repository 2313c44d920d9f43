// 3 monsters. Once per turn: target 1 monster on the field; negate its effects until the end of the
// turn. Once per turn, before damage calculation while this card battles: you can Tribute 1 monster
// this card points to; this card's ATK becomes twice its original ATK during that damage
// calculation only.
#include "families/code_talker.h"

namespace c15844566 {

constexpr Passcode id = 15844566;

static Query negatable() { return Both(LOCATION_MZONE).Where(&Card::IsNegatableMonster); }

static bool distg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_DISABLE, HINTMSG_FACEUP, negatable());
}

static void disop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || !((tc.IsFaceup() && !tc.IsDisabled()) || tc.IsType(TYPE_TRAPMONSTER))) return;
  step::NegateWithLinks(call.Handler(), tc, RESETS_STANDARD_PHASE_END, EFFECT_FLAG_CANNOT_DISABLE);
}

// Back on the field after it left, the card is a new card out of the battle, though the battle
// still names it.
static bool atkcon(const Call& call) {
  Card c = call.Handler();
  return c.IsRelateToBattle() && c.GetBattleTarget();
}

static bool atkcost(const Call& call) {
  Group linked = call.Handler().GetLinkedGroup();
  return aux::PayWithTributes(call, {.filter = [linked](Card m) {
                                return linked.IsContains(m) && !m.IsStatus(STATUS_BATTLE_DESTROYED);
                              }});
}

static void atkop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  step::Give(c, c, EFFECT_SET_ATTACK_FINAL, c.GetBaseAttack() * 2,
             RESET_EVENT | RESETS_STANDARD_DISABLE | RESET_PHASE | PHASE_DAMAGE_CAL);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.min = 3, .max = 3});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DISABLE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(distg)
      .SetOperation(disop)
      .Register();

  Quick(c, LOCATION_MZONE, EVENT_PRE_DAMAGE_CALCULATE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCountLimit(1)
      .SetCondition(atkcon)
      .SetCost(atkcost)
      .SetOperation(atkop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15844566
