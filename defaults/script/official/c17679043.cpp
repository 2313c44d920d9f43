// This card can attack directly. When this card inflicts battle damage to your opponent: you can
// target 1 face-up Level 6 or lower monster they control; take control of it until the End Phase.
// Its effects are negated and it cannot attack. You can use this effect of this card's name only
// once per turn. At the end of the Damage Step, if this card attacked: destroy it.
#include "card_script.h"
#include "families/battle_damage_dealers.h"

namespace c17679043 {

constexpr Passcode id = 17679043;

static bool ctfilter(Card c) {
  return c.IsFaceup() && c.IsLevelBelow(6) && c.IsControlerCanBeChanged();
}

static bool ctcon(const Call& call) { return call.ep == call.Opponent(); }

static bool cttg(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(ctfilter);
  if (call.chkc) return call.chkc->IsControler(call.Opponent()) && ctfilter(call.chkc);
  return step::TargetAndDeclareForPlayer(call, CATEGORY_CONTROL, HINTMSG_CONTROL, monsters);
}

static void ctop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc || Duel::GetControl(tc, call.tp, {.until = PHASE_END}) == 0) return;
  Card c = call.Handler();
  tc.NegateEffects(c, RESET_CONTROL);
  Effect ban = SingleEffect(c, EFFECT_CANNOT_ATTACK)
                   .SetDescription(aux::SystemString(3206))
                   .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
                   .SetReset(RESET_EVENT | RESETS_STANDARD | RESET_CONTROL);
  tc.RegisterEffect(ban);
}

// This card attacked in this Damage Step: back on the field after it left, it is a new card that
// did not, though the battle still names it.
static bool descon(const Call& call) { return step::BattlingAttacker() == call.Handler(); }

static bool destg(const Call& call) {
  return call.IsProbe() || step::DeclareSelf(call, CATEGORY_DESTROY, call.tp);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_DIRECT_ATTACK).Register();

  battle_damage_dealers::DamageTrigger(c, /*forced=*/false, id)
      .SetCategory(CATEGORY_CONTROL)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(ctcon)
      .SetTarget(cttg)
      .SetOperation(ctop)
      .Register();

  ForcedTrigger(c, EVENT_DAMAGE_STEP_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(step::DestroySelf)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17679043
