// This card cannot be destroyed by battle. When it inflicts battle damage to your opponent by a
// direct attack: your opponent discards 1 random card. When this card is targeted by an effect,
// destroy it once that effect resolves; if it is targeted in the Damage Step, destroy it after
// damage calculation.
#include "families/goat.h"

namespace c504700038 {

constexpr Passcode id = 504700038;

static bool condition(const Call& call) {
  return call.ep == call.Opponent() && !Duel::GetAttackTarget();
}

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_HANDES, {.player = call.Opponent(), .param = 1});
  return true;
}

static void operation(const Call& call) {
  Group hand = Duel::GetFieldGroup(call.ep, LOCATION_HAND);
  if (hand.empty()) return;
  Duel::SendtoGrave(hand.RandomSelect(call.Opponent(), 1), REASON_DISCARD | REASON_EFFECT);
}

static bool sdcon(Effect e) { return e.GetHandler().GetOwnerTargetCount() > 0; }

static void register_target(const Call& call) {
  call.Handler().RegisterFlagEffect(id + 1, RESET_CHAIN, {.label = call.ev});
  step::Keep(call.e, call.Handler(), call.ev);
}

static bool negated(Card c) { return c.IsHasEffect(EFFECT_DISABLE) || c.IsDisabled(); }

// The target record keeps, for each link that targeted this monster, the field id it had then: a
// monster that left and came back is a new one, which the link no longer targets.
static bool still_targeted_by(const Call& call, Card c) {
  return step::StillKept(call.e.GetLabelObject<Effect>(), call.ev) == c;
}

static void desop1(const Call& call) {
  Card c = call.Handler();
  if (!Duel::GetChainInfo(call.ev).target_cards.IsContains(c) || !still_targeted_by(call, c)) {
    return;
  }
  for (int link : c.GetFlagEffectLabels(id + 1)) {
    if (link != call.ev) continue;
    if ((Duel::GetCurrentPhase() & (PHASE_DAMAGE | PHASE_DAMAGE_CAL)) &&
        !Duel::IsDamageCalculated()) {
      c.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_DAMAGE);
    } else if (!negated(c) && !(call.re.IsHasCategory(CATEGORY_EQUIP) &&
                                !call.re.GetHandler().IsLocation(LOCATION_SZONE))) {
      Duel::Destroy(c, REASON_EFFECT);
    }
    return;
  }
}

static void desop2(const Call& call) {
  Card c = call.Handler();
  if (c.GetFlagEffect(id) > 0 && !negated(c)) Duel::Destroy(c, REASON_EFFECT);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE).SetValue(1).Register();

  ForcedTrigger(c, EVENT_BATTLE_DAMAGE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_HANDES)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();

  SingleEffect(c, EFFECT_SELF_DESTROY).WhileIn(LOCATION_MZONE).SetCondition(sdcon).Register();

  Effect record = Watcher(c, LOCATION_MZONE, EVENT_BECOME_TARGET)
                      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
                      .SetOperation(register_target);
  Watcher(c, LOCATION_MZONE, EVENT_CHAIN_SOLVED)
      .SetLabelObject(record)
      .SetOperation(desop1)
      .Register();
  Watcher(c, LOCATION_MZONE, EVENT_BATTLED).SetOperation(desop2).Register();
  record.Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700038
