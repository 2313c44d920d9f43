// 2 Level 7 monsters. While you control a Token, this card cannot be destroyed by battle or card
// effects. Once per turn: you can detach 1 material from this card; Special Summon 2 Mecha Phantom
// Beast Tokens at once. Once per turn, if this card has not declared an attack this turn: you can
// Tribute 1 Mecha Phantom Beast monster, then target 1 card on the field; destroy it. This card
// cannot attack for the rest of the turn.
#include "families/mecha_phantom_beast.h"

namespace c22110647 {

constexpr Passcode id = 22110647;
constexpr StringId kNoAttackText = aux::SystemString(3206);

static bool tktg(const Call& call) {
  if (call.IsProbe()) return mecha_phantom_beast::CanMakeTokens(call.tp, 2);
  step::DeclareTokensSummonedBy(call.tp, 2);
  return true;
}

static void tkop(const Call& call) {
  if (mecha_phantom_beast::CanMakeTokens(call.tp, 2)) {
    step::MakeTokens(call.tp, TOKEN_MECHA_PHANTOM_BEAST_DRACOSSACK, 2);
  }
}

static Query field(Player tp) { return Places(tp, LOCATION_ONFIELD, LOCATION_ONFIELD); }

static bool descost(const Call& call) {
  Card c = call.Handler();
  Group targets = Duel::GetMatchingGroup(
      field(call.tp).Where([e = call.e](Card t) { return t.IsCanBeEffectTarget(e); }));
  TributeOptions tributes = {.filter = mecha_phantom_beast::Is,
                             .check = aux::ReleaseCheckTarget(targets)};
  if (call.IsProbe()) {
    return c.GetAttackAnnouncedCount() == 0 && Duel::CheckReleaseGroupCost(call.tp, tributes);
  }
  Duel::Release(Duel::SelectReleaseGroupCost(call.tp, tributes), REASON_COST);
  SingleEffect(c, EFFECT_CANNOT_ATTACK)
      .SetDescription(kNoAttackText)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_OATH | EFFECT_FLAG_CLIENT_HINT)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .RegisterOn(c);
  return true;
}

static bool destg(const Call& call) {
  if (call.IsProbe() && !call.chkc &&
      Duel::GetFieldGroupCount(call.tp, LOCATION_ONFIELD, LOCATION_ONFIELD) < 2) {
    return false;
  }
  return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY, field(call.tp));
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 7, .count = 2});
  mecha_phantom_beast::AddTokenShield(c);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetCountLimit(1)
      .SetCost(Cost::DetachFromSelf(1, 1))
      .SetTarget(tktg)
      .SetOperation(tkop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCost(descost)
      .SetTarget(destg)
      .SetOperation(step::DestroyTargets)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {TOKEN_MECHA_PHANTOM_BEAST},
          .listed_series = {SET_MECHA_PHANTOM_BEAST}};
}

}  // namespace c22110647
