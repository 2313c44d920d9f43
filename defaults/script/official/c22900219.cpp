// 1 Dinowrestler Link Monster + 1 Dinowrestler monster. Your opponent cannot activate cards while
// this card is battling. If this card attacks a Defense Position monster, inflict piercing battle
// damage. Your opponent's monsters cannot target other monsters for attacks. If this card destroys
// a monster by battle: it gains 500 ATK. If this card is destroyed by a card effect: destroy all
// Attack Position monsters your opponent controls.
#include "card_script.h"

namespace c22900219 {

constexpr Passcode id = 22900219;

static bool link_member(Card c, const AsMaterial& as) {
  return c.IsType(TYPE_LINK, as) && c.IsSetCard(SET_DINOWRESTLER, as);
}

// The battle's records still name this card once it has left its battle: it battles no more. Nor
// does it once it changed sides: the attacker fights for the turn player, the attacked monster for
// the other one.
static bool battling(Effect e) {
  Card c = e.GetHandler();
  if (!c.IsRelateToBattle()) return false;
  if (Duel::GetAttacker() == c) return c.IsControler(Duel::GetTurnPlayer());
  return Duel::GetAttackTarget() == c && !c.IsControler(Duel::GetTurnPlayer());
}

static bool card_activation(Effect, Effect re, Player) {
  return re.IsHasType(EFFECT_TYPE_ACTIVATE);
}

static bool other_than_this(Effect e, Card c) { return c != e.GetHandler(); }

static bool atkcon(const Call& call) {
  Card c = call.Handler();
  return c.IsFaceup() && c.IsRelateToBattle();
}

static void atkop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  Effect up =
      SingleEffect(c, EFFECT_UPDATE_ATTACK).SetValue(500).SetReset(RESET_EVENT | RESETS_STANDARD);
  c.RegisterEffect(up);
}

static bool descon(const Call& call) { return (call.r & REASON_EFFECT) != 0; }

static Query attackers(const Call& call) {
  return Own(call.Opponent(), LOCATION_MZONE).Where(&Card::IsAttackPos);
}

static bool destg(const Call& call) {
  if (call.IsProbe()) return true;
  return step::Declare(call, CATEGORY_DESTROY, TheCards(Duel::GetMatchingGroup(attackers(call))));
}

static void desop(const Call& call) {
  Group g = Duel::GetMatchingGroup(attackers(call));
  if (!g.empty()) Duel::Destroy(g, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {link_member, material::OfArchetype(SET_DINOWRESTLER)});

  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_ACTIVATE, Side::Opponent)
      .SetValue(card_activation)
      .SetCondition(battling)
      .Register();

  SingleEffect(c, EFFECT_PIERCE).Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SELECT_BATTLE_TARGET)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetValue(other_than_this)
      .Register();

  ForcedTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(atkcon)
      .SetOperation(atkop)
      .Register();

  ForcedTrigger(c, EVENT_DESTROYED)
      .SetCategory(CATEGORY_DESTROY)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_DINOWRESTLER},
          .material_setcode = {SET_DINOWRESTLER}};
}

}  // namespace c22900219
