// You can Special Summon this card from your hand in Attack Position to a Main Monster Zone whose
// column holds no card, once per turn this way. If a card moves into this card's column: destroy
// this card. Once per turn: this card's original ATK is halved, and it can attack directly.
#include "card_script.h"

namespace c19636995 {

constexpr Passcode id = 19636995;

static ProcedureValue hspval(Effect, Card c) {
  Player tp = c.GetControler();
  Zones zones = ZONES_MMZ;
  for (Card card : Duel::GetFieldGroup(tp, LOCATION_ONFIELD, LOCATION_ONFIELD)) {
    zones &= ~card.GetColumnZone(LOCATION_MZONE, 0, 0, tp);
  }
  return {SUMMON_TYPE_NONE, zones};
}

static bool descon(const Call& call) {
  return !(call.eg & call.Handler().GetColumnGroup()).empty();
}

static bool destg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return !c.HasFlagEffect(id);
  c.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD | RESET_CHAIN);
  return step::DeclareSelf(call, CATEGORY_DESTROY, PLAYER_0);
}

static bool dattg(const Call& call) {
  if (call.IsProbe()) return true;
  return step::DeclareSelf(call, CATEGORY_ATKCHANGE, PLAYER_0);
}

static void datop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  SingleEffect(c, EFFECT_SET_BASE_ATTACK)
      .SetValue(Half(c.GetBaseAttack()))
      .SetReset(RESETS_STANDARD_PHASE_END)
      .Register();
  SingleEffect(c, EFFECT_DIRECT_ATTACK)
      .SetDescription(aux::SystemString(3205))
      .SetProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .Register();
}

static void initial_effect(Card c) {
  SummonProcedure(c, LOCATION_HAND)
      .AddProperty(EFFECT_FLAG_SPSUM_PARAM)
      .SetTargetRange(POS_FACEUP_ATTACK, Side::You)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetValue(hspval)
      .Register();

  ForcedTrigger(c, LOCATION_MZONE, EVENT_MOVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(step::DestroySelf)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1)
      .SetTarget(dattg)
      .SetOperation(datop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19636995
