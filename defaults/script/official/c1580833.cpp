// Pendulum Effect: if a face-up Dinomist card you control would be destroyed by battle or by your
// opponent's card effect, you can destroy this card instead. Monster Effect: after damage
// calculation, if another Pendulum Monster you control battles an opponent's monster: you can
// destroy both battling monsters.
#include "card_script.h"

namespace c1580833 {

constexpr Passcode id = 1580833;

static bool protected_card(Card c, Player tp) {
  return c.IsFaceup() && c.IsControler(tp) && c.IsOnField() && c.IsSetCard(SET_DINOMIST) &&
         !c.IsReason(REASON_REPLACE) &&
         (c.IsReason(REASON_BATTLE) || (c.IsReason(REASON_EFFECT) && c.GetReasonPlayer() != tp));
}

static bool reptg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    return call.eg.IsExists([&](Card d) { return d != c && protected_card(d, call.tp); }) &&
           c.IsDestructable(call.e) && !c.IsStatus(STATUS_DESTROY_CONFIRMED);
  }
  return Duel::SelectEffectYesNo(call.tp, c, aux::SystemString(96));
}

static bool repval(Effect e, Card c) { return protected_card(c, e.GetHandler().GetControler()); }

static void repop(const Call& call) {
  Duel::Destroy(call.Handler(), REASON_EFFECT | REASON_REPLACE);
}

static bool descon(const Call& call) {
  Card attacker = Duel::GetAttacker();
  Card target = Duel::GetAttackTarget();
  if (!target) return false;
  Card own = target.IsControler(call.tp) ? target : attacker;
  Card other = own == attacker ? target : attacker;
  return own.IsControler(call.tp) && own.IsType(TYPE_PENDULUM) && own != call.Handler() &&
         other.IsControler(call.Opponent());
}

// Both monsters while they are still in the battle: one that has moved on since, by an earlier
// link's cost say, is no longer a battling monster, though the battle still names it.
static bool destg(const Call& call) {
  Card attacker = Duel::GetAttacker();
  Card target = Duel::GetAttackTarget();
  if (call.IsProbe()) {
    return attacker && target && attacker.IsRelateToBattle() && target.IsRelateToBattle() &&
           attacker.IsDestructable() && target.IsDestructable();
  }
  Group g(std::vector<Card>{attacker, target});
  Duel::SetTargetCard(g);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(g));
  return true;
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  Watcher(c, LOCATION_PZONE, EFFECT_DESTROY_REPLACE)
      .SetTarget(reptg)
      .SetValue(repval)
      .SetOperation(repop)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_BATTLED)
      .SetCategory(CATEGORY_DESTROY)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(step::DestroyTargets)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DINOMIST}};
}

}  // namespace c1580833
