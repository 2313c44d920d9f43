// When this face-down Defense Position card is attacked, before damage calculation: equip it to the
// attacker. During your opponent's next Standby Phase, destroy the equipped monster and inflict
// damage to them equal to its ATK.
#include "card_script.h"

namespace c26302522 {

// Turns an attacked face-down monster into an Equip Card on its attacker, then sets up the
// attacker's destruction for a later Standby Phase. The battle trigger's operation equips the card
// and registers the delayed trigger, whose target step passes the equipped monster to desop
// through the label object.
constexpr Passcode id = 26302522;

static bool condition(const Call& call) {
  // The battle position is read because the attack has already turned this card face-up when the
  // condition is checked.
  Card c = call.Handler();
  return Duel::GetAttackTarget() == c && c.GetBattlePosition() == POS_FACEDOWN_DEFENSE;
}

static bool descon(const Call& call) { return Duel::IsTurnPlayer(call.Opponent()); }

static bool destg(const Call& call) {
  if (call.IsProbe()) return true;
  Card holder = call.Handler().GetEquipTarget();
  if (!holder) return true;
  // This relation lets desop notice if the monster left the field before resolution.
  holder.CreateEffectRelation(call.e);
  call.e.SetLabelObject(holder);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(holder));
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), holder.GetAttack()));
  return true;
}

static void desop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Card holder = call.e.GetLabelObject<Card>();
  if (!holder || !holder.IsRelateToEffect(call.e) || !holder.IsFaceup()) return;
  // ATK is read before the destruction takes the monster off the field; at 1800 ATK, the damage is
  // 1800, dealt only if the destruction succeeds.
  int atk = holder.GetAttack();
  if (Duel::Destroy(holder, REASON_EFFECT) > 0) Duel::Damage(call.Opponent(), atk, REASON_EFFECT);
}

static void operation(const Call& call) {
  Card c = call.Handler();
  Card attacker = Duel::GetAttacker();
  if (!attacker || !attacker.IsRelateToBattle() || !c.IsRelateToBattle()) return;
  // Without a free Spell and Trap Zone, or with a face-down attacker, this card is destroyed
  // instead of equipped.
  if (Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0 || attacker.IsFacedown()) {
    Duel::Destroy(c, REASON_EFFECT);
    return;
  }
  Duel::Equip(call.tp, c, attacker);
  step::LimitEquipTo(c, attacker);
  ForcedTrigger(c, LOCATION_SZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_DAMAGE)
      .SetCountLimit(1)
      .SetReset(RESET_EVENT | RESETS_STANDARD | RESET_OPPO_TURN | RESET_PHASE | PHASE_STANDBY)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_BATTLE_CONFIRM)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_EQUIP)
      .SetCondition(condition)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26302522
