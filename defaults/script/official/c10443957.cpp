// 3 Level 6 LIGHT Machine monsters, or 1 face-up 58069384 (once per turn for each player). It gains
// 200 ATK for each material attached to it. Once per turn: you can target 1 other face-up Attack
// Position monster on the field that is not a Token; attach it to this card as material. Once per
// turn, when a card or effect is activated: you can detach 1 material from this card; negate the
// activation, and if you do, destroy that card.
#include "families/cyber_dragon.h"

namespace c10443957 {

constexpr Passcode id = 10443957;
constexpr Passcode kBase = 58069384;

static bool xyzfilter(Card c, const AsMaterial& as) {
  return c.IsRace(RACE_MACHINE, as) && c.IsAttribute(ATTRIBUTE_LIGHT, as);
}

static bool ovfilter(Card c, const AsMaterial& as) {
  return c.IsFaceup() && c.IsSummonCode(kBase, as);
}

// The other way is each player's once a turn, whichever copy it summons.
static bool ovop(const Call& call) {
  if (call.IsProbe()) return !Duel::HasFlagEffect(call.tp, id);
  Duel::RegisterFlagEffect(call.tp, id, RESET_PHASE | PHASE_END);
  return true;
}

static int atkval(Effect, Card c) { return c.GetOverlayCount() * 200; }

static Query attachable(const Call& call) {
  return Both(LOCATION_MZONE).Except(call.Handler()).Where([tp = call.tp](Card c) {
    return c.IsPosition(POS_FACEUP_ATTACK) && !c.IsType(TYPE_TOKEN) &&
           (c.IsControler(tp) || c.IsAbleToChangeControler());
  });
}

static bool attachtg(const Call& call) {
  if (call.IsProbe() && !call.chkc && !call.Handler().IsType(TYPE_XYZ)) return false;
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_TARGET, attachable(call));
}

static void attachop(const Call& call) {
  Card c = step::RelatedSelf(call);
  Card tc = step::RelatedTarget(call);
  if (c && tc && !tc.IsImmuneToEffect(call.e)) Duel::Overlay(c, tc, true);
}

static bool negcon(const Call& call) {
  return !call.Handler().IsStatus(STATUS_BATTLE_DESTROYED) && Duel::IsChainNegatable(call.ev);
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.filter = xyzfilter,
                        .level = 6,
                        .count = 3,
                        .max = 3,
                        .alternative = ovfilter,
                        .description = aux::Stringid(id, 0),
                        .cost = ovop});
  c.EnableReviveLimit();

  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();

  Ignition(c, LOCATION_MZONE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(attachtg)
      .SetOperation(attachop)
      .Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .Does(action::NegateAndDestroy())
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1)
      .SetCondition(negcon)
      .SetCost(Cost::DetachFromSelf(1))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kBase}}; }

}  // namespace c10443957
