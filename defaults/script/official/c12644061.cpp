// Crystal Beast monsters in the Monster Zones and Graveyards become DARK. When an Ultimate Crystal
// monster attacks, the attack target has its effects negated until the end of the Battle Phase.
// When a Crystal Beast monster you control battles and you would take battle damage: you can send 1
// Crystal Beast monster from your Deck to the Graveyard; you take no battle damage from that
// battle.
#include "families/crystal.h"

namespace c12644061 {

constexpr Passcode id = 12644061;
// Marks the card whose Necro Valley protection is being asked about.
constexpr Passcode kAsking = 1;

// A Crystal Beast card is covered unless a Necro Valley effect protects it from this effect.
static bool darktg(Effect e, Card c) {
  if (!crystal::IsBeast(c)) return false;
  if (c.GetFlagEffect(kAsking) > 0) return true;
  c.RegisterFlagEffect(kAsking, RESET_NONE, {.reset_count = 0});
  std::vector<Effect> guards = c.IsLocation(LOCATION_MZONE)
                                   ? Duel::GetPlayerEffect(c.GetControler(), EFFECT_NECRO_VALLEY)
                                   : c.GetCardEffect(EFFECT_NECRO_VALLEY);
  c.ResetFlagEffect(kAsking);
  for (Effect guard : guards) {
    Callback protects = guard.GetOperation();
    if (!protects || protects(e, c)) return false;
  }
  return true;
}

static bool negcon(const Call&) {
  Card attacker = Duel::GetAttacker();
  return Duel::GetAttackTarget() && attacker && crystal::IsUltimate(attacker) &&
         attacker.IsMonster();
}

static void negop(const Call& call) {
  Card target = Duel::GetAttackTarget();
  step::NegateMonster(call.Handler(), target,
                      RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_BATTLE);
  Duel::AdjustInstantly(target);
}

static bool yours(Card monster, Player tp) {
  return monster && monster.IsControler(tp) && crystal::IsBeast(monster) && monster.IsMonster();
}

static bool damcon(const Call& call) {
  return Duel::GetBattleDamage(call.tp) > 0 &&
         (yours(Duel::GetAttacker(), call.tp) || yours(Duel::GetAttackTarget(), call.tp));
}

static bool beastmonster(Card c) { return crystal::IsBeast(c) && c.IsMonster(); }

static void damop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  PlayerEffect(call.Handler(), EFFECT_AVOID_BATTLE_DAMAGE, Side::You)
      .SetReset(RESET_PHASE | PHASE_DAMAGE)
      .RegisterFor(call.tp);
}

// Of the rule that others may read: whether it covers a card, and what Attribute it then gives.
static int darkval(Effect, Card c, Effect, int chk) {
  if (chk == 0) return crystal::IsBeast(c) ? 1 : 0;
  return ATTRIBUTE_DARK;
}

static void initial_effect(Card c) {
  Activation(c).Register();

  FieldEffect(c, LOCATION_FZONE, EFFECT_CHANGE_ATTRIBUTE)
      .SetTargetRange(LOCATION_MZONE | LOCATION_GRAVE, LOCATION_MZONE | LOCATION_GRAVE)
      .SetTarget(darktg)
      .SetValue(ATTRIBUTE_DARK)
      .Register();

  Watcher(c, LOCATION_FZONE, EVENT_ATTACK_ANNOUNCE)
      .SetCondition(negcon)
      .SetOperation(negop)
      .Register();

  OptionalTrigger(c, LOCATION_FZONE, EVENT_PRE_DAMAGE_CALCULATE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(damcon)
      .SetCost(Cost::ToGrave(Yours(LOCATION_DECK, beastmonster)))
      .SetOperation(damop)
      .Register();

  PlayerEffect(c, LOCATION_FZONE, id, Side::Both).SetValue(darkval).Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_CRYSTAL_BEAST, SET_ULTIMATE_CRYSTAL}};
}

}  // namespace c12644061
