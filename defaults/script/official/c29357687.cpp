// 2 monsters, including an Evil Eye monster. It gains 100 ATK for each Evil Eye name in your
// Graveyard. Once per turn by name, while Evil Eye of Selene is equipped to it: target an Effect
// Monster the opponent controls and negate its effects until the end of the turn; at the next
// Standby Phase, destroy a monster it points to.
#include "families/evil_eye.h"

namespace c29357687 {

constexpr Passcode id = 29357687;

static bool with_evil_eye(const Group& materials, const AsMaterial& as) {
  return materials.IsExists([&](Card m) { return m.IsSetCard(SET_EVIL_EYE, as); });
}

static int atkval(Effect, Card self) {
  Group names =
      Duel::GetMatchingGroup(Own(self.GetControler(), LOCATION_GRAVE).Where(evil_eye::IsEvilEye));
  return 100 * names.GetClassCount(&Card::GetCode);
}

static Query negatable(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where([](Card m) {
    return m.IsType(TYPE_EFFECT) && m.IsNegatableMonster();
  });
}

static bool negtg(const Call& call) {
  if (call.chkc) return negatable(call).Matches(call.chkc);
  if (call.IsProbe()) return Duel::IsExistingTarget(negatable(call));
  Group target = step::Target(call.tp, HINTMSG_NEGATE, negatable(call));
  evil_eye::OweNextStandby(call.Handler(), id);
  Duel::SetOperationInfo(CATEGORY_DISABLE, {.cards = target, .count = 1});
  return true;
}

static void negop(const Call& call) {
  Card target = step::RelatedTarget(call);
  if (!target) return;
  bool trap_monster = target.IsType(TYPE_TRAPMONSTER);
  if (!((target.IsFaceup() && !target.IsDisabled()) || trap_monster)) return;
  Card c = call.Handler();
  step::NegateWithLinks(c, target, RESETS_STANDARD_PHASE_END, EFFECT_FLAG_CANNOT_DISABLE);
  if (trap_monster) {
    step::Give(c, target, EFFECT_DISABLE_TRAPMONSTER, {}, RESETS_STANDARD_PHASE_END,
               EFFECT_FLAG_CANNOT_DISABLE);
  }
}

static bool destg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = call.Handler().GetLinkedGroup(), .count = 1});
  return true;
}

static void desop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  Group linked = c.GetLinkedGroup();
  if (linked.empty()) return;
  Card victim =
      linked.size() == 1 ? linked.GetFirst() : step::SelectOne(call.tp, HINTMSG_DESTROY, linked);
  Duel::Destroy(victim, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.min = 2, .max = 2, .check = with_evil_eye});

  SingleEffect(c, EFFECT_UPDATE_ATTACK).SetValue(atkval).Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DISABLE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER)
      .SetCountLimit(1, id)
      .SetCondition(evil_eye::SeleneEquipped)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();

  evil_eye::Duty(c, id, aux::Stringid(id, 1), CATEGORY_DESTROY)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_EVIL_EYE_SELENE},
          .listed_series = {SET_EVIL_EYE}};
}

}  // namespace c29357687
