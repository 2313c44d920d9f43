// 2+ Evil Eye monsters. Summoned with a material of 2600 or more ATK, it can make a second attack
// in each Battle Phase. Once per turn by name, while Evil Eye of Selene is equipped to it: target a
// card the opponent controls and destroy it; at the next Standby Phase, negate an Effect Monster it
// points to.
#include "families/evil_eye.h"

namespace c17739335 {

constexpr Passcode id = 17739335;
constexpr ResetFlags kUntilItLeaves = RESET_EVENT | (RESETS_STANDARD & ~RESET_TOFIELD);

static void matcheck(Effect, Card c) {
  if (!c.GetMaterial().IsExists([](Card m) { return m.IsAttackAbove(2600); })) return;
  step::Give(c, c, EFFECT_EXTRA_ATTACK, 1, kUntilItLeaves);
  c.RegisterFlagEffect(
      0, kUntilItLeaves,
      {.property = EFFECT_FLAG_CLIENT_HINT, .description = aux::SystemString(3201)});
}

static bool destg(const Call& call) {
  Query theirs = Opposing(call.tp, LOCATION_ONFIELD);
  if (call.chkc) return theirs.Matches(call.chkc);
  if (call.IsProbe()) return Duel::IsExistingTarget(theirs);
  Group target = step::Target(call.tp, HINTMSG_DESTROY, theirs);
  evil_eye::OweNextStandby(call.Handler(), id);
  Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = target, .count = 1});
  return true;
}

static bool negtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_DISABLE, {.cards = call.Handler().GetLinkedGroup(), .count = 1});
  return true;
}

static void negop(const Call& call) {
  Group linked = call.Handler().GetLinkedGroup();
  Card monster =
      step::SelectOne(call.tp, HINTMSG_SELECT, Both(LOCATION_MZONE).Where([linked](Card m) {
        return m.IsType(TYPE_EFFECT) && m.IsFaceup() && !m.IsDisabled() && linked.IsContains(m);
      }));
  if (!monster) return;
  Card c = call.Handler();
  step::Give(c, monster, EFFECT_DISABLE, {}, RESET_EVENT | RESETS_STANDARD,
             EFFECT_FLAG_CANNOT_DISABLE);
  step::Give(c, monster, EFFECT_DISABLE_EFFECT, RESET_TURN_SET, RESET_EVENT | RESETS_STANDARD,
             EFFECT_FLAG_CANNOT_DISABLE);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfArchetype(SET_EVIL_EYE), .min = 2});

  SingleEffect(c, EFFECT_MATERIAL_CHECK).SetValue(matcheck).Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(evil_eye::SeleneEquipped)
      .SetTarget(destg)
      .SetOperation(step::DestroyTargets)
      .Register();

  evil_eye::Duty(c, id, aux::Stringid(id, 2), CATEGORY_DISABLE)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_EVIL_EYE_SELENE},
          .listed_series = {SET_EVIL_EYE}};
}

}  // namespace c17739335
